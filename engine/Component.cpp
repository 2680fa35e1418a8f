/*
 * Switches a component on and off, catching up on Awake and queueing Start the first time it is
 * enabled on an active object.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_->activeInHierarchy() || destroyPending_) return;
    if (enabled) {
        if (!awoken_) { awoken_ = true; Awake(); }
        // Awake may have called SetEnabled itself, so both flags are tested again.
        if (!enabledCalled_ && enabled_) {
            enabledCalled_ = true;
            OnEnable();
            if (!started_) scene().pendingStart_.push_back(this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

}  // namespace engine
