/*
 * Keeps a machine's states in the order they were added, finds them by name with a linear search,
 * and hands transition requests to whichever runner is attached at that moment.
 */
#include "framework/StateMachineDescription.h"

#include <stdexcept>

#include "framework/StateMachineRunner.h"

namespace framework {

StateAsset& StateMachineDescription::AddState(std::string name) {
    // Each state has its own allocation, so the returned reference stays valid when later
    // additions make the vector grow.
    states_.push_back(std::make_unique<StateAsset>(std::move(name)));
    return *states_.back();
}

StateAsset* StateMachineDescription::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

StateAsset& StateMachineDescription::State(const std::string& name) const {
    if (StateAsset* s = FindState(name)) return *s;
    throw std::runtime_error("no state \"" + name + "\"");
}

void StateMachineDescription::StartTransition(StateAsset& newState) {
    if (StateMachineRunner* r = runner_.get()) r->StartTransition(newState);
}

}  // namespace framework
