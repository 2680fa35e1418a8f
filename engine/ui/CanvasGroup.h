#pragma once
// Settings shared by everything below an object: alpha multiplies down nested groups;
// blocksRaycasts false lets the pointer pass through the graphics below; interactable false
// suppresses clicks and makes buttons and toggles inert. ignoreParentGroups starts afresh.
// A disabled group has no effect.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups above an object (its own included) make of it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        // This state below the group.
        State Under(const CanvasGroup& group) const;
    };
    // The state of every enabled group on t's object and its parents.
    static State StateOf(const Transform& t);
    // The state on an object given the state of its parent.
    static State Apply(const State& parent, const GameObject& object);
};

}  // namespace engine
