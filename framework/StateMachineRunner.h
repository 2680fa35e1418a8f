#pragma once
// Runs a state machine description in the scene: at start it enters its initial state; a
// transition runs the old state's exit actions, then the new state's enter actions. A
// transition asked for from inside an enter or exit action runs once the current one is done.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "framework/StateMachineDescription.h"

namespace framework {

class StateMachineRunner : public engine::Component {
public:
    std::shared_ptr<StateMachineDescription> description;
    StateAsset* initialState = nullptr;

    void StartTransition(StateAsset& newState);
    StateAsset* CurrentState() const { return current_; }
    bool IsRunning() const { return running_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Enter(StateAsset& state);

    StateAsset* current_ = nullptr;
    std::vector<StateAsset*> queued_;
    bool transitioning_ = false;
    bool running_ = false;
};

}  // namespace framework
