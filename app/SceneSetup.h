#pragma once
// Builds the scene the program runs. main.cpp knows no scene content; this is the one place
// that decides what is in the world at start.
namespace engine {
class Scene;
}
struct Options;

void BuildScene(engine::Scene& scene, const Options& options);
