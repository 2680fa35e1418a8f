/*
 * Asks the loading manager for the first level of the collection as soon as the component starts,
 * passing along the splash's own loading screen and a routine for the start of the load.
 */
#include "shell/SplashScreenController.h"

#include "framework/LoadingManager.h"

void SplashScreenController::Start() {
    framework::LoadingSettings settings;
    settings.loadingScreen = m_splashLoadingScreen;
    settings.loadingStarted = [this](framework::LoadingSettings& s, framework::LoadingProgress& p, framework::LevelInfo& l) {
        return LoadingStarted(s, p, l);
    };
    // front() needs a level in the list, so a missing or empty collection ends here.
    if (!m_levelCollection || m_levelCollection->levels.empty()) return;
    framework::LoadingProgress* progress = nullptr;
    if (framework::LoadingManager* loading = framework::LoadingManager::Instance())
        loading->StartLoading(m_levelCollection->levels.front(), settings, progress);
}

engine::Routine SplashScreenController::LoadingStarted(framework::LoadingSettings&, framework::LoadingProgress&,
                                                       framework::LevelInfo&) {
    // Lets one frame pass before the routine ends.
    co_await engine::NextFrame{};
}
