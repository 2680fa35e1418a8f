/*
 * Writes the frame rate target into the current scene, if there is one.
 */
#include "shell/DefaultFrameRate.h"

#include "engine/Scene.h"

void DefaultFrameRate::SetDefaultFrameRate() {
    if (engine::Scene* scene = engine::Scene::Current()) scene->time.targetFrameRate = kFramesPerSecond;
}
