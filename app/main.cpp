// deckfront: the game's program. Until the battle scene exists it steps an empty scene.
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::Scene scene;
    engine::Random::Seed(1);
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60.0f);
    engine::Log::Info("stepped 60 frames");
    return EXIT_SUCCESS;
}
