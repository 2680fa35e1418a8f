#pragma once
// Base of the shell's managers that exist once. Instance answers the held instance of T while it
// counts (engine::OneInstance), else the first active T of the current scene, else a new object
// made to hold one. A manager that must outlive scene loads asks for it with SurviveSceneLoads.
#include "engine/GameObject.h"
#include "engine/OneInstance.h"
#include "engine/Scene.h"

namespace framework {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        return one().Get([]() -> T* {
            engine::Scene* scene = engine::Scene::Current();
            if (!scene) return nullptr;
            T* found = scene->FindObjectOfType<T>();
            return found ? found : scene->Create(T::kObjectName)->template AddComponent<T>();
        });
    }
    // The held instance while it counts, without searching or creating.
    static T* Existing() { return one().Live(); }

protected:
    // Claims the class-wide instance when it is free; answers false when another one holds it.
    bool ClaimInstance() { return one().Claim(static_cast<T*>(this)); }
    void SurviveSceneLoads() { gameObject().dontDestroyOnLoad = true; }

private:
    static engine::OneInstance<T>& one() {
        static engine::OneInstance<T> instance;
        return instance;
    }
};

}  // namespace framework
