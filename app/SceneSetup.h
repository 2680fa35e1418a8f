#pragma once
// Builds the scene the program runs: the battle, on the assets the program loaded. main.cpp
// knows no scene content; this is the one place that decides what is in the world at start.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameAssets;

#include "tutorial/TutorialWiring.h"

// The battle's managers' root. assets must outlive the scene. Scenes built without tutorial
// settings skip the onboarding.
engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets, const TutorialSettings& tutorial = {.skip = true});
