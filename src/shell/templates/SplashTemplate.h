#pragma once
// The splash scene: the game's name on its own background, the mask loading screen (a root
// object of its own, so it can go along with the load) and the controller that loads the
// first level of the collection behind it.
#include "shell/ShellData.h"

namespace engine {
class Scene;
}

class DefaultLoadingScreen;
class SplashScreenController;

struct SplashParts {
    SplashScreenController* controller = nullptr;
    DefaultLoadingScreen* loadingScreen = nullptr;
};

struct SplashTemplate {
    static constexpr int kLoadingScreenOrder = 1000;

    static SplashParts Build(engine::Scene& scene, const ShellData& data);
    // The loading screen alone, at the root, switched off until a load uses it.
    static DefaultLoadingScreen& BuildLoadingScreen(engine::Scene& scene, const ShellData& data);
};
