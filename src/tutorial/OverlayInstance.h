#pragma once
// The class-wide instance of an overlay that makes itself from its template on demand: a
// handle that answers "gone" once the overlay is destroyed (or marked for destruction) or
// belongs to a scene other than the one being stepped.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace Internal::Visuals::Tutorial::OverlayInstance {

template <class T>
T* Live(const engine::Weak<T>& handle) {
    T* t = handle.get();
    if (!t || t->gameObject().destroyPending() || &t->scene() != engine::Scene::Current()) return nullptr;
    return t;
}

// The live instance, or a fresh copy of the template at path in the current scene.
template <class T>
T* Get(engine::Weak<T>& handle, std::string_view path) {
    if (T* t = Live(handle)) return t;
    engine::GameObject* copy = engine::Resources::Instantiate(path, *engine::Scene::Current());
    handle = copy->GetComponent<T>();
    return handle.get();
}

}  // namespace Internal::Visuals::Tutorial::OverlayInstance
