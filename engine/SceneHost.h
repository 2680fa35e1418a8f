#pragma once
// Holds the running scene and swaps it when it asks for another: between two frames it builds
// the new scene from the library, carries the clocks, the input state and the objects marked
// to survive scene loads over, and destroys the old scene with all it owns. The new scene's
// game clock starts at 0; real time, the time scale and the frame count carry on.
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace engine {

class SceneHost {
public:
    SceneHost();

    // Replaces the running scene by the one registered under name (see SceneLibrary::Get).
    Scene& Load(const std::string& name);
    // One frame of the running scene, then the load it asked for, if any.
    void Step(float realDelta);

    Scene& scene() const { return *scene_; }
    int loadCount() const { return loads_; }

    // Runs on every new scene before its builder (the program installs its drawing here).
    std::function<void(Scene&)> onSceneCreated;

private:
    std::unique_ptr<Scene> scene_;
    int loads_ = 0;
};

}  // namespace engine
