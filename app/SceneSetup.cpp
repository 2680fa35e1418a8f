#include "SceneSetup.h"

#include "Options.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"

using namespace engine;

// A small lit test scene until the battle takes its place: a red cube on a grey ground,
// seen from above at an angle, lit from the upper left.
void BuildScene(Scene& scene, const Options& /*options*/) {
    GameObject* cameraObject = scene.Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = Color{0.45f, 0.62f, 0.80f, 1};
    cameraObject->transform().SetPosition({0, 7, -7});
    cameraObject->transform().LookAt({0, 0, 0});

    GameObject* lightObject = scene.Create("Sun");
    lightObject->AddComponent<Light>();
    lightObject->transform().SetEulerAngles({50, -30, 0});

    ModelBuilder world(scene, "World");
    world.Part(PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, Color{0.5f, 0.5f, 0.5f});
    world.Part(PrimitiveType::Cube, {0, 0.5f, 0}, {1.5f, 1.5f, 1.5f}, Color{0.85f, 0.1f, 0.1f}, {0, 30, 0});
}
