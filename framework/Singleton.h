#pragma once
// Base of the shell's managers that exist once. Instance answers the live instance of T: the
// cached one while it is alive, else the first active T of the current scene, else a new object
// made to hold one. A manager that must outlive scene loads asks for it with SurviveSceneLoads.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace framework {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = cache().get(); cached && !cached->gameObject().destroyPending()) return cached;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (!found) found = scene->Create(T::kObjectName)->template AddComponent<T>();
        cache().Reset(found);
        return found;
    }
    // The live instance when there is one, without searching or creating.
    static T* Existing() { return cache().get(); }

protected:
    // Claims the class-wide instance when it is free; answers false when another one holds it.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (T* other = cache().get(); other && other != self && !other->gameObject().destroyPending()) return false;
        cache().Reset(self);
        return true;
    }
    void SurviveSceneLoads() { gameObject().dontDestroyOnLoad = true; }

private:
    static engine::Weak<T>& cache() {
        static engine::Weak<T> instance;
        return instance;
    }
};

}  // namespace framework
