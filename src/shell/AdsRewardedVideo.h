#pragma once
// The rewarded-video service of an offer that pays for a watched advertisement: a show goes
// through the ads manager (so its rewarded spacing and switches hold, and the game freezes while
// the house ad is up), and the reward comes only from the ad service's event that the video was
// watched to its end. A video is available while the manager would show one and the owner's gate
// (a daily cap, say) agrees; the owner is told of a change by polling, as availability moves
// with time. Events are raised on the main loop, where the ad service delivers its own.
#include <functional>
#include <string>

#include "engine/ui/UIEvent.h"
#include "framework/IRewardedVideoService.h"

class AdsRewardedVideo : public framework::IRewardedVideoService {
public:
    // allowed: the owner's gate; none lets every video the manager allows.
    explicit AdsRewardedVideo(std::function<bool()> allowed = nullptr);
    ~AdsRewardedVideo() override;
    AdsRewardedVideo(const AdsRewardedVideo&) = delete;
    AdsRewardedVideo& operator=(const AdsRewardedVideo&) = delete;

    bool IsRewardedVideoAdAvailable() const override;
    bool IsRewardedVideoAdShowing() const override { return !showing_.empty(); }
    void InformAdVideoSuggested(const std::string&) override {}
    // False when none is available or the manager refuses it.
    bool ShowRewardedVideo(const std::string& placement) override;

    int AddRewardedHandler(RewardedHandler h) override { return rewarded_.AddListener(std::move(h)); }
    void RemoveRewardedHandler(int id) override { rewarded_.RemoveListener(id); }
    int AddClosedHandler(PlacementHandler h) override { return closed_.AddListener(std::move(h)); }
    void RemoveClosedHandler(int id) override { closed_.RemoveListener(id); }
    // A refused show answers false instead.
    int AddShowFailedHandler(PlacementHandler h) override { return showFailed_.AddListener(std::move(h)); }
    void RemoveShowFailedHandler(int id) override { showFailed_.RemoveListener(id); }
    int AddShowingChangedHandler(FlagHandler h) override { return showingChanged_.AddListener(std::move(h)); }
    void RemoveShowingChangedHandler(int id) override { showingChanged_.RemoveListener(id); }
    int AddAvailabilityChangedHandler(FlagHandler h) override { return availabilityChanged_.AddListener(std::move(h)); }
    void RemoveAvailabilityChangedHandler(int id) override { availabilityChanged_.RemoveListener(id); }

private:
    std::function<bool()> allowed_;
    std::string showing_;  // the placement of the video on screen; empty: none
    int rewardedId_ = 0;
    int closedId_ = 0;
    engine::UIEvent<const std::string&, int, const std::string&> rewarded_;
    engine::UIEvent<const std::string&> closed_;
    engine::UIEvent<const std::string&> showFailed_;
    engine::UIEvent<bool> showingChanged_;
    engine::UIEvent<bool> availabilityChanged_;
};
