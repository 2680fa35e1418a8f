/*
 * Holds the states of a machine, looks them up by name and builds a whole machine from JSON.
 * FromJson works in two passes, first all states and then their behaviours, so a behaviour maker
 * can resolve any state by name. The first error throws, and the partly built machine is freed
 * with its owner.
 */
#include "framework/StateMachineDescription.h"

#include <stdexcept>

#include "framework/StateMachineRunner.h"

namespace framework {

// Each state is allocated on its own, so the returned reference stays valid as states_ grows.
// Names are not checked for duplicates here; FromJson does that itself, and FindState would give
// the first match.
StateAsset& StateMachineDescription::AddState(std::string name) {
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
    // The runner is held weakly and sets itself in its Start, so a request before that is dropped.
    if (StateMachineRunner* r = runner_.get()) r->StartTransition(newState);
}

std::unique_ptr<StateMachineDescription> StateMachineDescription::FromJson(const nlohmann::json& json,
                                                                           const BehaviourMakers& makers,
                                                                           const std::string& source) {
    // Always throws, so the code after each check can rely on what was checked. A message starts
    // with the source and the path, as in "states[1].behaviours[0].type".
    auto fail = [&source](const std::string& field, const std::string& what) {
        throw std::runtime_error(source + ": " + field + ": " + what);
    };
    if (!json.is_object() || !json.contains("states") || !json["states"].is_array()) fail("states", "an array of states is required");
    auto machine = std::make_unique<StateMachineDescription>();
    const nlohmann::json& states = json["states"];
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string field = "states[" + std::to_string(i) + "]";
        if (!states[i].is_object() || !states[i].contains("name") || !states[i]["name"].is_string())
            fail(field + ".name", "a state needs a name");
        const std::string name = states[i]["name"].get<std::string>();
        if (machine->FindState(name)) fail(field + ".name", "the state \"" + name + "\" is named twice");
        machine->AddState(name);
    }
    // The second pass relies on states_ having the same order as the JSON array: entry i describes
    // states_[i]. State 0 may therefore have a behaviour that names state 1.
    for (std::size_t i = 0; i < states.size(); ++i) {
        StateAsset& state = *machine->states_[i];
        // A state without behaviours gets an empty array and is valid. This is a copy, which the
        // references taken in the loop below point into.
        const nlohmann::json behaviours = states[i].value("behaviours", nlohmann::json::array());
        for (std::size_t b = 0; b < behaviours.size(); ++b) {
            const std::string field = "states[" + std::to_string(i) + "].behaviours[" + std::to_string(b) + "]";
            const nlohmann::json& fields = behaviours[b];
            if (!fields.is_object() || !fields.contains("type") || !fields["type"].is_string())
                fail(field + ".type", "a behaviour needs a type");
            auto maker = makers.find(fields["type"].get<std::string>());
            if (maker == makers.end()) fail(field + ".type", "unknown behaviour \"" + fields["type"].get<std::string>() + "\"");
            try {
                // The maker sees the machine with all states present, but with behaviours only up
                // to this one.
                state.AddBehaviour(maker->second(fields, *machine));
            } catch (const std::exception& e) {
                // Adds the source and the behaviour's position to the maker's own message, which
                // knows neither.
                fail(field, e.what());
            }
        }
    }
    return machine;
}

}  // namespace framework
