/*
 * Decides when ads may run and stops game time around the full-screen ones. A request passes its
 * CanDisplay check, stamps the time, saves the time scale and goes to the ad service; the
 * service's events then come back through the listeners added in Awake, which freeze the game and
 * later restore it. The banner takes a similar path, loaded first and shown from its loaded event.
 * OnDestroy removes those listeners.
 */
#include "shell/AdsManager.h"

#include "adservice/AdService.h"
#include "adservice/Events.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using adservice::AdInfo;
using adservice::AdService;
using adservice::Events;

namespace {

// Below this squared length a colour counts as the all-zero default.
constexpr float kZeroColour = 9.9999994e-11f;

}  // namespace

// Unscaled, because Freeze sets the time scale to 0 and a scaled clock would stop the gaps from
// running out.
float AdsManager::Now() const { return scene().time.unscaledTime; }

bool AdsManager::CanDisplayInterstitial() const {
    // The last time starts at the lowest float, so before any request the difference is huge and
    // the gap is met.
    if (!(Now() - _lastInterstitialTime > pacing.minTimeBetweenInterstitials && pacing.InterstitialEnabled && pacing.AdsEnabled)) return false;
    AdService* service = AdService::Instance();
    return service && service->IsInterstitialAvailable();
}

bool AdsManager::CanDisplayRewarded() const {
    if (!(Now() - _lastRewardedTime > pacing.minTimeBetweenRewarded && pacing.RewardedEnabled && pacing.AdsEnabled)) return false;
    AdService* service = AdService::Instance();
    return service && service->IsRewardedVideoAdAvailable();
}

bool AdsManager::CanDisplayBanner() const { return pacing.BannersEnabled && pacing.AdsEnabled; }

bool AdsManager::LoadBanner(engine::Color backgroundColor) {
    const engine::Color& c = backgroundColor;
    // Alpha counts too: opaque black has a sum of 1 and stays black, while only a colour with all
    // four parts near zero turns white.
    if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kZeroColour) backgroundColor = engine::Color{1, 1, 1, 1};
    AdService* service = AdService::Instance();
    if (!CanDisplayBanner() || !service) return false;
    service->LoadBanner(backgroundColor);
    return true;
}

bool AdsManager::TryShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId) {
    if (!CanDisplayInterstitial()) return false;
    _lastInterstitialTime = Now();
    // Saved before the service is called, because once the ad is reported as shown the scale is
    // already 0 and the game's own value is lost.
    _previousTimeScale = scene().time.timeScale;
    // The instance needs no null check here, as CanDisplayInterstitial has just made it.
    AdService::Instance()->ShowInterstitial(placementName, placementId);
    return true;
}

bool AdsManager::TryShowRewardVideo(const std::string& placementName, const std::optional<std::string>& placementId) {
    if (!CanDisplayRewarded()) return false;
    _lastRewardedTime = Now();
    _previousTimeScale = scene().time.timeScale;
    AdService::Instance()->ShowRewardedVideoAd(placementName, placementId);
    return true;
}

void AdsManager::Awake() {
    // A duplicate leaves before subscribing, so its subscription_ stays empty and its OnDestroy
    // removes nothing.
    if (!ClaimInstance()) {
        scene().Destroy(&gameObject());
        return;
    }
    // Backdates the last showing so the normal gap check ends after the delay. Set up at 2 s with
    // a gap of 30 and a delay of 10, it becomes -18, and interstitials open once the clock passes
    // 12. Pacing must therefore be filled in before Awake.
    if (pacing.interstitialAdsDelayFromAwake > 0)
        _lastInterstitialTime = Now() - pacing.minTimeBetweenInterstitials + pacing.interstitialAdsDelayFromAwake;
    Subscription& s = subscription_.emplace(Subscription{});
    s.interstitialClosed = Events::onInterstitialAdClosedEvent.AddListener([this](const AdInfo& i) { OnInterstitialAdClosed(i.ToString()); });
    s.rewardedClosed = Events::onRewardedVideoAdClosedEvent.AddListener([this](const AdInfo& i) { OnRewardedVideoAdClosed(i.ToString()); });
    s.interstitialShown = Events::onInterstitialAdShowSucceededEvent.AddListener([this](const AdInfo& i) { OnInterstitialAdOpened(i.ToString()); });
    s.rewardedStarted = Events::onRewardedVideoAdStartedEvent.AddListener([this](const AdInfo& i) { OnRewardedVideoAdStarted(i.ToString()); });
    s.bannerLoaded = Events::onBannerAdLoadedEvent.AddListener([this](const AdInfo& i) { OnBannerAdLoadedEvent(i.ToString()); });
    SurviveSceneLoads();
    // Follows the subscriptions, so the loaded event that shows the banner has its listener in
    // place.
    LoadBanner();
}

// The listeners capture this and the events outlive the manager, so each id has to be given back.
void AdsManager::OnDestroy() {
    if (!subscription_) return;
    Events::onInterstitialAdClosedEvent.RemoveListener(subscription_->interstitialClosed);
    Events::onRewardedVideoAdClosedEvent.RemoveListener(subscription_->rewardedClosed);
    Events::onInterstitialAdShowSucceededEvent.RemoveListener(subscription_->interstitialShown);
    Events::onRewardedVideoAdStartedEvent.RemoveListener(subscription_->rewardedStarted);
    Events::onBannerAdLoadedEvent.RemoveListener(subscription_->bannerLoaded);
}

void AdsManager::Freeze() { scene().time.timeScale = 0; }

void AdsManager::RestoreTimeScale() {
    if (_previousTimeScale) scene().time.timeScale = *_previousTimeScale;
}

void AdsManager::OnInterstitialAdOpened(const std::string&) { Freeze(); }

void AdsManager::OnRewardedVideoAdStarted(const std::string&) { Freeze(); }

void AdsManager::OnInterstitialAdClosed(const std::string&) {
    // Replaces the stamp of the request: asked for at 100 s and closed at 130 s, with a gap of 30,
    // the next may come after 160 s.
    _lastInterstitialTime = Now();
    RestoreTimeScale();
}

void AdsManager::OnRewardedVideoAdClosed(const std::string&) {
    _lastRewardedTime = Now();
    RestoreTimeScale();
}

void AdsManager::OnBannerAdLoadedEvent(const std::string&) {
    AdService* service = AdService::Instance();
    // Checked again, since the switches may have changed between the load and this event.
    if (CanDisplayBanner() && service) service->ShowBanner();
}
