#pragma once
// The one instance of an overlay that makes itself from its template (T::kPath) on demand,
// held under the engine's rule for one instance (engine::OneInstance), one holder per class.
#include "engine/GameObject.h"
#include "engine/OneInstance.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace Internal::Visuals::Tutorial::OverlayInstance {

template <class T>
engine::OneInstance<T>& Held() {
    static engine::OneInstance<T> one;
    return one;
}

// The held overlay while it counts, or a fresh copy of its template in the current scene.
template <class T>
T* Get() {
    return Held<T>().Get([] { return engine::Resources::Instantiate(T::kPath, *engine::Scene::Current())->template GetComponent<T>(); });
}

}  // namespace Internal::Visuals::Tutorial::OverlayInstance
