#pragma once
// The one instance of an overlay that makes itself from its template on demand, held under the
// engine's rule for one instance (engine::OneInstance).
#include <string_view>

#include "engine/GameObject.h"
#include "engine/OneInstance.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace Internal::Visuals::Tutorial::OverlayInstance {

// The held overlay while it counts, or a fresh copy of the template at path in the current scene.
template <class T>
T* Get(engine::OneInstance<T>& one, std::string_view path) {
    return one.Get([path] { return engine::Resources::Instantiate(path, *engine::Scene::Current())->template GetComponent<T>(); });
}

}  // namespace Internal::Visuals::Tutorial::OverlayInstance
