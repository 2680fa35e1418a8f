#include "engine/SceneHost.h"

#include <utility>

#include "engine/SceneLibrary.h"

namespace engine {

SceneHost::SceneHost() : scene_(std::make_unique<Scene>()) {}

Scene& SceneHost::Load(const std::string& name) {
    const SceneBuilder& builder = SceneLibrary::Get(name);
    scene_->Leaving();
    auto next = std::make_unique<Scene>();
    next->name_ = name;
    next->time = scene_->time;
    // Each scene's game clock starts at 0, so a scene plays the same however long the ones
    // before it ran; real time runs on.
    next->time.time = 0;
    next->time.fixedTime = 0;
    next->input = scene_->input;
    next->quitRequested = scene_->quitRequested;
    if (onSceneCreated) onSceneCreated(*next);
    builder(*next);
    std::unique_ptr<Scene> old = std::exchange(scene_, std::move(next));
    old->pendingLoad_.clear();
    old->MoveSurvivorsTo(*scene_);
    old.reset();
    ++loads_;
    return *scene_;
}

void SceneHost::Step(float realDelta) {
    scene_->Step(realDelta);
    if (!scene_->pendingLoad_.empty()) Load(scene_->pendingLoad_);
}

}  // namespace engine
