/*
 * Offers the ads manager's rewarded videos to one owner, using showing_ both to block a second
 * show and to pick its own video's events out of those raised for the whole application.
 */
#include "shell/AdsRewardedVideo.h"

#include <utility>

#include "adservice/Events.h"
#include "shell/AdsManager.h"

using adservice::AdInfo;
using adservice::Events;

AdsRewardedVideo::AdsRewardedVideo(std::function<bool()> allowed) : allowed_(std::move(allowed)) {
    // The manager passes the placement as the ad's placement name.
    rewardedId_ = Events::onRewardedVideoAdRewardedEvent.AddListener([this](const AdInfo& info) {
        if (!showing_.empty() && info.placementType == showing_) rewarded_.Invoke(showing_, 1, showing_);
    });
    closedId_ = Events::onRewardedVideoAdClosedEvent.AddListener([this](const AdInfo& info) {
        if (showing_.empty() || info.placementType != showing_) return;
        // Cleared before the handlers run, so they already find no video showing; the local copy
        // keeps the name for them.
        const std::string placement = std::exchange(showing_, std::string());
        closed_.Invoke(placement);
        showingChanged_.Invoke(false);
    });
}

// Both listeners capture this, so they must not outlive the object.
AdsRewardedVideo::~AdsRewardedVideo() {
    Events::onRewardedVideoAdRewardedEvent.RemoveListener(rewardedId_);
    Events::onRewardedVideoAdClosedEvent.RemoveListener(closedId_);
}

bool AdsRewardedVideo::IsRewardedVideoAdAvailable() const {
    const AdsManager* manager = AdsManager::Existing();
    return showing_.empty() && manager && manager->CanDisplayRewarded() && (!allowed_ || allowed_());
}

bool AdsRewardedVideo::ShowRewardedVideo(const std::string& placement) {
    AdsManager* manager = AdsManager::Existing();
    // The order matters: the availability check also proves manager is not null before it is used.
    if (placement.empty() || !IsRewardedVideoAdAvailable() || !manager->TryShowRewardVideo(placement)) return false;
    showing_ = placement;
    showingChanged_.Invoke(true);
    return true;
}
