#pragma once
// A state machine as authored: its states (with their behaviours) and the runner that runs it
// now. StartTransition forwards to that runner; with none running it does nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "framework/StateAsset.h"

namespace framework {

class StateMachineRunner;
class StateMachineDescription;

// Makes a behaviour from its authored fields; the machine's states all exist by then, so a
// field may name one (State). Throws std::runtime_error for a bad field.
using BehaviourMaker =
    std::function<std::unique_ptr<BasicStateBehaviour>(const nlohmann::json& fields, StateMachineDescription& machine)>;
using BehaviourMakers = std::map<std::string, BehaviourMaker>;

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

    // {"states": [{"name": ..., "behaviours": [{"type": ..., fields...}]}]}; errors name the
    // source and the field.
    static std::unique_ptr<StateMachineDescription> FromJson(const nlohmann::json& json, const BehaviourMakers& makers,
                                                             const std::string& source);

private:
    friend class StateMachineRunner;
    std::vector<std::unique_ptr<StateAsset>> states_;
    engine::Weak<StateMachineRunner> runner_;
};

}  // namespace framework
