#pragma once
// The rewarded-video service that the rewarded-video button holds. It shows no advertisement and
// never calls the ad service: a video is always available, none is ever showing, and a show
// plays the whole event sequence of a successful video at once, inside the call, so the reward
// is granted immediately: clicked, opened, started, showing true, rewarded (the placement as the
// reward name, amount 1), closed, showing false. Events are raised on the caller's thread, in
// subscription order; an event without subscribers is skipped.
#include <string>

#include "engine/ui/UIEvent.h"

class RewardedVideoService {
public:
    using PlacementEvent = engine::UIEvent<const std::string&>;

    PlacementEvent OnRewardedVideoAdSuggested;
    PlacementEvent OnRewardedVideoAdStarted;
    PlacementEvent OnRewardedVideoAdOpened;
    PlacementEvent OnRewardedVideoAdClicked;
    engine::UIEvent<const std::string&, int, const std::string&> OnRewardedVideoAdRewarded;  // reward name, amount, placement
    PlacementEvent OnRewardedVideoAdClosed;
    PlacementEvent OnRewardedVideoAdShowFailed;  // never raised
    engine::UIEvent<bool> OnRewardedVideoAdShowingChanged;
    engine::UIEvent<bool> OnRewardedVideoAvailabilityChanged;  // never raised

    const std::string& CurrentRewardedVideoAdPlacement() const { return currentPlacement_; }

    bool IsRewardedVideoAdAvailable() const { return true; }
    bool IsRewardedVideoAdShowing() const { return false; }
    void InformAdVideoSuggested(const std::string& placement);
    // Always true.
    bool ShowRewardedVideo(const std::string& placement);

private:
    std::string currentPlacement_;
};
