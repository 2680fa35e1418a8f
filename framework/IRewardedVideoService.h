#pragma once
// What the rewarded-video button needs of a service that shows rewarded videos: availability,
// the show call, and the events of a show. Subscribe calls answer the id their Remove takes.
#include <functional>
#include <string>

namespace framework {

class IRewardedVideoService {
public:
    using PlacementHandler = std::function<void(const std::string& placement)>;
    using RewardedHandler = std::function<void(const std::string& rewardName, int amount, const std::string& placement)>;
    using FlagHandler = std::function<void(bool)>;

    virtual ~IRewardedVideoService() = default;

    virtual bool IsRewardedVideoAdAvailable() const = 0;
    virtual bool IsRewardedVideoAdShowing() const = 0;
    virtual void InformAdVideoSuggested(const std::string& placement) = 0;
    // Answers whether the show began.
    virtual bool ShowRewardedVideo(const std::string& placement) = 0;

    virtual int AddRewardedHandler(RewardedHandler handler) = 0;
    virtual void RemoveRewardedHandler(int id) = 0;
    virtual int AddClosedHandler(PlacementHandler handler) = 0;
    virtual void RemoveClosedHandler(int id) = 0;
    virtual int AddShowFailedHandler(PlacementHandler handler) = 0;
    virtual void RemoveShowFailedHandler(int id) = 0;
    virtual int AddShowingChangedHandler(FlagHandler handler) = 0;
    virtual void RemoveShowingChangedHandler(int id) = 0;
    virtual int AddAvailabilityChangedHandler(FlagHandler handler) = 0;
    virtual void RemoveAvailabilityChangedHandler(int id) = 0;
};

}  // namespace framework
