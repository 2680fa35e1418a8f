/*
 * Plays a successful video as a chain of direct event calls.
 */
#include "shell/RewardedVideoService.h"

void RewardedVideoService::InformAdVideoSuggested(const std::string& placement) { OnRewardedVideoAdSuggested.Invoke(placement); }

bool RewardedVideoService::ShowRewardedVideo(const std::string& placement) {
    // Stored before the first event, so a handler that asks for the current placement gets this
    // one; it stays set after the show.
    currentPlacement_ = placement;
    OnRewardedVideoAdClicked.Invoke(placement);
    OnRewardedVideoAdOpened.Invoke(placement);
    OnRewardedVideoAdStarted.Invoke(placement);
    OnRewardedVideoAdShowingChanged.Invoke(true);
    OnRewardedVideoAdRewarded.Invoke(placement, 1, placement);
    OnRewardedVideoAdClosed.Invoke(placement);
    OnRewardedVideoAdShowingChanged.Invoke(false);
    return true;
}
