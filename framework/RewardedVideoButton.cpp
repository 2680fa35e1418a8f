/*
 * Keeps a button in step with a video service. While enabled, the component listens for rewards,
 * showing and availability; the latter two lead to Refresh, which recomputes whether the button
 * can be pressed. The handlers capture this component, so they are removed on disable and again on
 * destroy, where a repeated call does nothing.
 */
#include "framework/RewardedVideoButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace framework {

void RewardedVideoButton::SetService(std::shared_ptr<IRewardedVideoService> service) {
    // The ids belong to the old service, so they must be removed before service_ changes.
    Unsubscribe();
    service_ = std::move(service);
    if (isActiveAndEnabled()) Subscribe();
    Refresh();
}

bool RewardedVideoButton::Show() {
    // Checked again here because Show is public and can be called without the button.
    if (rewarded_ || !service_ || !service_->IsRewardedVideoAdAvailable() || service_->IsRewardedVideoAdShowing()) return false;
    return service_->ShowRewardedVideo(placement);
}

void RewardedVideoButton::OnEnable() {
    // A new opening clears the previous reward before Refresh runs, or the button would stay
    // unavailable.
    if (rewarded_) {
        rewarded_ = false;
        if (engine::Button* b = button.get()) b->gameObject().SetActive(true);
    }
    if (engine::Button* b = button.get()) clickListener_ = b->onClick.AddListener([this] { Show(); });
    Subscribe();
    Refresh();
}

void RewardedVideoButton::OnDisable() {
    if (engine::Button* b = button.get()) b->onClick.RemoveListener(clickListener_);
    Unsubscribe();
}

void RewardedVideoButton::OnDestroy() { Unsubscribe(); }

void RewardedVideoButton::Subscribe() {
    // A nonzero rewardedId_ stands for all three subscriptions, so enabling and SetService cannot
    // subscribe twice.
    if (!service_ || rewardedId_) return;
    rewardedId_ = service_->AddRewardedHandler([this](const std::string&, int amount, const std::string& where) {
        // The placement is compared when the event arrives, so changing it needs no new
        // subscription.
        if (where == placement) OnRewarded(amount);
    });
    showingId_ = service_->AddShowingChangedHandler([this](bool) { Refresh(); });
    availabilityId_ = service_->AddAvailabilityChangedHandler([this](bool) { Refresh(); });
}

void RewardedVideoButton::Unsubscribe() {
    if (!service_ || !rewardedId_) return;
    service_->RemoveRewardedHandler(rewardedId_);
    service_->RemoveShowingChangedHandler(showingId_);
    service_->RemoveAvailabilityChangedHandler(availabilityId_);
    rewardedId_ = showingId_ = availabilityId_ = 0;
}

void RewardedVideoButton::OnRewarded(int amount) {
    // rewarded_ is set only with rewardOnce; without it, each reward for this placement raises
    // Rewarded.
    if (rewarded_) return;
    if (rewardOnce) {
        rewarded_ = true;
        Refresh();
        // The component's own object stays active, because hiding it would disable this component
        // as well.
        if (engine::Button* b = button.get(); b && &b->gameObject() != &gameObject()) b->gameObject().SetActive(false);
    }
    Rewarded.Invoke(amount);
}

void RewardedVideoButton::Refresh() {
    if (engine::Button* b = button.get())
        b->interactable = !rewarded_ && service_ && service_->IsRewardedVideoAdAvailable() && !service_->IsRewardedVideoAdShowing();
}

}  // namespace framework
