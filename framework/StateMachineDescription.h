#pragma once
// A state machine as authored: its states (with their behaviours) and the runner that runs it
// now. StartTransition forwards to that runner; with none running it does nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/StateAsset.h"

namespace framework {

class StateMachineRunner;

class StateMachineDescription {
public:
    StateAsset& AddState(std::string name);
    // The state of that name, or null.
    StateAsset* FindState(const std::string& name) const;
    // The state of that name; throws std::runtime_error naming it when there is none.
    StateAsset& State(const std::string& name) const;
    const std::vector<std::unique_ptr<StateAsset>>& states() const { return states_; }

    void StartTransition(StateAsset& newState);
    StateMachineRunner* runner() const { return runner_.get(); }

private:
    friend class StateMachineRunner;
    std::vector<std::unique_ptr<StateAsset>> states_;
    engine::Weak<StateMachineRunner> runner_;
};

}  // namespace framework
