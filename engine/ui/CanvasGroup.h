#pragma once
// Settings shared by everything below an object: alpha multiplies down nested groups;
// blocksRaycasts false lets the pointer pass through the graphics below; interactable false
// suppresses clicks and makes buttons and toggles inert. ignoreParentGroups starts afresh.
// A disabled group has no effect. Every change reaches the canvas that draws the group.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }  // 0..1
    void SetAlpha(float alpha) { Set(alpha_, alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Set(interactable_, interactable); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { Set(blocksRaycasts_, blocks); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { Set(ignoreParentGroups_, ignore); }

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

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
