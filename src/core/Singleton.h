#pragma once
// Base of every component that exists once per scene. THIS returns the cached instance of the
// concrete class; when none is cached or the cached one is gone, it searches the current scene
// for the first active object of that class (derived classes included) and caches that.
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Internal::Core {

template <class T>
class Singleton : public engine::Component {
public:
    static T* THIS() {
        if (T* cached = cache().get(); cached && &cached->scene() == engine::Scene::Current()) return cached;
        engine::Scene* scene = engine::Scene::Current();
        T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
        cache().Reset(found);
        return found;
    }

private:
    static engine::Weak<T>& cache() {
        static engine::Weak<T> instance;
        return instance;
    }
};

}  // namespace Internal::Core
