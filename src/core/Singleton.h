#pragma once
// Base of every component that exists once per scene. THIS answers the held instance of the
// concrete class while it counts (engine::OneInstance); otherwise it searches the current scene
// for the first active object of that class (derived classes included) and holds that.
#include "engine/OneInstance.h"
#include "engine/Scene.h"

namespace Internal::Core {

template <class T>
class Singleton : public engine::Component {
public:
    static T* THIS() {
        return one().Get([] {
            engine::Scene* scene = engine::Scene::Current();
            return scene ? scene->FindObjectOfType<T>() : nullptr;
        });
    }

private:
    static engine::OneInstance<T>& one() {
        static engine::OneInstance<T> instance;
        return instance;
    }
};

}  // namespace Internal::Core
