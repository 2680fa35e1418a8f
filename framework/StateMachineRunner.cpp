/*
 * Runs transitions one at a time through a queue, so a behaviour may ask for another while one is
 * under way.
 */
#include "framework/StateMachineRunner.h"

namespace framework {

void StateMachineRunner::Start() {
    if (!description) return;
    // Registered before the initial transition, so its enter actions can already reach this runner
    // through the description.
    description->runner_.Reset(this);
    running_ = true;
    if (initialState) StartTransition(*initialState);
}

void StateMachineRunner::OnDestroy() {
    running_ = false;
    // Cleared only if still ours; another runner may have taken over the description.
    if (description && description->runner_.get() == this) description->runner_.Reset();
}

void StateMachineRunner::StartTransition(StateAsset& newState) {
    queued_.push_back(&newState);
    if (transitioning_) return;
    transitioning_ = true;
    // Indexed because Enter may append and move the storage: if entering B asks for C, the queue
    // becomes B, C and the loop goes on to C.
    for (std::size_t i = 0; i < queued_.size(); ++i) Enter(*queued_[i]);
    queued_.clear();
    transitioning_ = false;
}

void StateMachineRunner::Enter(StateAsset& state) {
    if (StateAsset* old = current_)
        for (const auto& b : old->behaviours()) b->OnExitState(*old);
    current_ = &state;
    for (const auto& b : state.behaviours()) {
        b->runner_ = this;
        b->OnEnterState(state);
    }
}

}  // namespace framework
