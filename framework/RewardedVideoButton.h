#pragma once
// A button that offers a rewarded video: a click asks the service to show one for its
// placement, and the service's rewarded event for that placement raises Rewarded. It can be
// pressed only while the service has a video and none is showing, which it reads every frame
// (a service's availability may move with time). Without a service it is inert.
// With rewardOnce, a reward makes it unavailable, and hides the button's object when that is
// not this component's own, until this component is enabled again (its window's next opening):
// one opening grants one reward.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Event.h"
#include "framework/IRewardedVideoService.h"

namespace engine {
class Button;
}

namespace framework {

class RewardedVideoButton : public engine::Component {
public:
    std::string placement;
    engine::Weak<engine::Button> button;
    bool rewardOnce = false;

    // Replaces the service (and its subscriptions); null leaves the button inert.
    void SetService(std::shared_ptr<IRewardedVideoService> service);
    IRewardedVideoService* service() const { return service_.get(); }
    // The click: shows a video when one can be shown; answers whether the show began.
    bool Show();

    Event<int> Rewarded;  // the amount granted

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Refresh();
    void OnRewarded(int amount);

    std::shared_ptr<IRewardedVideoService> service_;
    int clickListener_ = 0;
    int rewardedId_ = 0;
    int showingId_ = 0;
    int availabilityId_ = 0;
    bool rewarded_ = false;  // since the last enable, with rewardOnce
};

}  // namespace framework
