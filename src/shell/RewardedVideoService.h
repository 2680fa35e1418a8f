#pragma once
// The rewarded-video service that the rewarded-video button holds. It shows no advertisement and
// never calls the ad service: a video is always available, none is ever showing, and a show
// plays the whole event sequence of a successful video at once, inside the call, so the reward
// is granted immediately: clicked, opened, started, showing true, rewarded (the placement as the
// reward name, amount 1), closed, showing false. Events are raised on the caller's thread, in
// subscription order; an event without subscribers is skipped.
#include <string>
#include <utility>

#include "engine/ui/UIEvent.h"
#include "framework/IRewardedVideoService.h"

class RewardedVideoService : public framework::IRewardedVideoService {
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

    bool IsRewardedVideoAdAvailable() const override { return true; }
    bool IsRewardedVideoAdShowing() const override { return false; }
    void InformAdVideoSuggested(const std::string& placement) override;
    // Always true.
    bool ShowRewardedVideo(const std::string& placement) override;

    int AddRewardedHandler(RewardedHandler h) override { return OnRewardedVideoAdRewarded.AddListener(std::move(h)); }
    void RemoveRewardedHandler(int id) override { OnRewardedVideoAdRewarded.RemoveListener(id); }
    int AddClosedHandler(PlacementHandler h) override { return OnRewardedVideoAdClosed.AddListener(std::move(h)); }
    void RemoveClosedHandler(int id) override { OnRewardedVideoAdClosed.RemoveListener(id); }
    int AddShowFailedHandler(PlacementHandler h) override { return OnRewardedVideoAdShowFailed.AddListener(std::move(h)); }
    void RemoveShowFailedHandler(int id) override { OnRewardedVideoAdShowFailed.RemoveListener(id); }
    int AddShowingChangedHandler(FlagHandler h) override { return OnRewardedVideoAdShowingChanged.AddListener(std::move(h)); }
    void RemoveShowingChangedHandler(int id) override { OnRewardedVideoAdShowingChanged.RemoveListener(id); }
    int AddAvailabilityChangedHandler(FlagHandler h) override { return OnRewardedVideoAvailabilityChanged.AddListener(std::move(h)); }
    void RemoveAvailabilityChangedHandler(int id) override { OnRewardedVideoAvailabilityChanged.RemoveListener(id); }

private:
    std::string currentPlacement_;
};
