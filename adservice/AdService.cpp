/*
 * Runs the timing and state of locally drawn ads and turns each outcome into a queued event. A
 * show passes the availability check, fills showing_, opens the panel and raises its event; the
 * panel's onWatched and onClosed callbacks then lead to the reward and closed events. While
 * showing_ holds a value both full-screen kinds count as unavailable, so one ad runs at a time.
 * The banner has its own path: LoadBanner starts a timer, Update ends it, and ShowBanner works
 * only after that.
 */
#include "adservice/AdService.h"

#include <utility>

#include "adservice/BannerStrip.h"
#include "adservice/Events.h"
#include "adservice/FullScreenAd.h"

namespace adservice {

namespace {

AdService* g_instance = nullptr;

// NextMessage returns a reference, so its answer for an empty list must be an object that outlives
// the call.
const std::string kNoMessage;

}  // namespace

AdService* AdService::Instance() { return g_instance; }

void AdService::Delivery::AfterUpdate(const engine::Time&) { Events::DeliverQueued(); }

void AdService::Awake() {
    // The first service to wake keeps the place; a later one doesn't replace it, and OnDestroy
    // clears the pointer only for the one that holds it.
    if (!g_instance) g_instance = this;
    interstitialLoadedAt_ = rewardedLoadedAt_ = Now();
    if (!fullScreenAd) return;
    fullScreenAd->onWatched = [this] { OnFullScreenWatched(); };
    fullScreenAd->onClosed = [this] { OnFullScreenClosed(); };
}

void AdService::OnEnable() { scene().AddSystem(&delivery_); }

void AdService::OnDisable() { scene().RemoveSystem(&delivery_); }

void AdService::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (!fullScreenAd) return;
    // The callbacks capture this, so they are dropped here in case the panel outlives the service.
    fullScreenAd->onWatched = nullptr;
    fullScreenAd->onClosed = nullptr;
}

bool AdService::Filled(float loadedAt) const { return !showing_ && Now() - loadedAt >= settings.fillSeconds; }

bool AdService::IsInterstitialAvailable(const std::optional<std::string>&) const { return Filled(interstitialLoadedAt_); }

bool AdService::IsRewardedVideoAdAvailable(const std::optional<std::string>&) const { return Filled(rewardedLoadedAt_); }

bool AdService::FullScreenShowing() const { return showing_.has_value(); }

void AdService::LoadBanner(engine::Color backgroundColor, const std::optional<std::string>& placementId) {
    bannerColor_ = backgroundColor;
    bannerPlacement_ = placementId.value_or(kDefaultBannerPlacement);
    bannerLoadStartedAt_ = Now();
    // A new load blocks ShowBanner until it ends, but leaves bannerShown_ alone, so a banner
    // already asked for stays up.
    bannerLoaded_ = false;
}

void AdService::ShowBanner(const std::optional<std::string>&) {
    if (!bannerLoaded_) return;
    bannerShown_ = true;
    DrawBanner();
}

void AdService::HideBanner() {
    bannerShown_ = false;
    DrawBanner();
}

void AdService::ChangeBannerRooms(int by) {
    bannerRooms_ += by;
    DrawBanner();
}

void AdService::DrawBanner() {
    // Both conditions must hold. With two rooms open, closing one leaves a count of 1 and the
    // banner stays; closing the second hides it.
    if (banner) banner->Show(bannerShown_ && bannerRooms_ > 0);
}

void AdService::ShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId) {
    if (!IsInterstitialAvailable(placementId)) return;
    ShowFullScreen({placementId.value_or(kDefaultInterstitialPlacement), AdType::Interstitial, placementName});
    Events::Raise(Events::onInterstitialAdShowSucceededEvent, *showing_);
}

void AdService::ShowRewardedVideoAd(const std::string& placementName, const std::optional<std::string>& placementId) {
    if (!IsRewardedVideoAdAvailable(placementId)) return;
    ShowFullScreen({placementId.value_or(kDefaultRewardedPlacement), AdType::RewardedVideo, placementName});
    Events::Raise(Events::onRewardedVideoAdStartedEvent, *showing_);
}

void AdService::ShowFullScreen(AdInfo info) {
    showing_ = std::move(info);
    if (fullScreenAd) fullScreenAd->Open(NextMessage(), settings.closeAfterSeconds);
}

void AdService::OnFullScreenWatched() {
    if (showing_ && showing_->adType == AdType::RewardedVideo) Events::Raise(Events::onRewardedVideoAdRewardedEvent, *showing_);
}

void AdService::OnFullScreenClosed() {
    if (!showing_) return;
    AdInfo info = std::move(*showing_);
    // A moved-from optional still holds a value, so it needs the reset; until then Filled would
    // report both kinds unavailable.
    showing_.reset();
    // The next ad of this kind starts loading now.
    if (info.adType == AdType::RewardedVideo) {
        rewardedLoadedAt_ = Now();
        Events::Raise(Events::onRewardedVideoAdClosedEvent, std::move(info));
    } else {
        interstitialLoadedAt_ = Now();
        Events::Raise(Events::onInterstitialAdClosedEvent, std::move(info));
    }
}

void AdService::Update() {
    if (!bannerLoadStartedAt_ || Now() - *bannerLoadStartedAt_ < settings.bannerLoadSeconds) return;
    // Clearing the start time makes the loaded event fire once per LoadBanner.
    bannerLoadStartedAt_.reset();
    bannerLoaded_ = true;
    if (banner) banner->SetContent(bannerColor_, settings.bannerText);
    Events::Raise(Events::onBannerAdLoadedEvent, {bannerPlacement_, AdType::Banner, ""});
}

const std::string& AdService::NextMessage() {
    if (settings.messages.empty()) return kNoMessage;
    // The counter only grows and is wrapped here: with 3 messages, a count of 4 picks index 1.
    const std::string& message = settings.messages[nextMessage_ % settings.messages.size()];
    ++nextMessage_;
    return message;
}

}  // namespace adservice
