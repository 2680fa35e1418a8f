/*
 * Runs a level load as one routine on the manager. A request is checked and marks the manager
 * busy; Run then goes through fade-in, hook, scene change, initialisers and fade-out, polling each
 * nested routine once a frame until it ends. The manager must outlive the scene change because its
 * routine continues in the new scene. The caller gets a pointer to progress_ itself, which the
 * next accepted request resets.
 */
#include "framework/LoadingManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/ISceneInitializator.h"

namespace framework {
namespace {
// One slot for the whole program, created on first use, so the current level does not depend on a
// manager existing.
std::shared_ptr<LevelInfo>& Current() {
    static std::shared_ptr<LevelInfo> level;
    return level;
}
}  // namespace

std::shared_ptr<LevelInfo> LoadingManager::CurrentLevel() { return Current(); }
void LoadingManager::SetCurrentLevel(std::shared_ptr<LevelInfo> level) { Current() = std::move(level); }

void LoadingManager::Awake() {
    ClaimInstance();
    SurviveSceneLoads();
}

bool LoadingManager::StartLoading(std::shared_ptr<LevelInfo> levelInfo, LoadingProgress*& loadingProgress) {
    return StartLoading(std::move(levelInfo), LoadingSettings{}, loadingProgress);
}

bool LoadingManager::StartLoading(std::shared_ptr<LevelInfo> levelInfo, LoadingSettings loadingSettings,
                                  LoadingProgress*& loadingProgress) {
    loadingProgress = nullptr;
    if (!levelInfo) {
        engine::Log::Error("loading: a request names no level and is refused");
        return false;
    }
    if (loading_) {
        engine::Log::Error("loading: \"" + levelInfo->name() + "\" is refused while another level loads");
        return false;
    }
    // Raised before the routine starts, so a request made from inside the run, such as from the
    // hook, is refused and cannot reset progress_.
    loading_ = true;
    progress_ = {};
    loadingProgress = &progress_;
    scene().routines.Start(*this, Run(std::move(levelInfo), std::move(loadingSettings)));
    return true;
}

engine::Routine LoadingManager::Run(std::shared_ptr<LevelInfo> level, LoadingSettings settings) {
    // A screen given here is remembered for later runs too; without one, the previous screen
    // serves again if it still exists.
    if (settings.loadingScreen) lastScreen_ = settings.loadingScreen;
    LoadingScreen* screen = lastScreen_.get();
    if (screen) {
        // The screen covers the load, so it goes along with the manager.
        screen->gameObject().dontDestroyOnLoad = true;
        screen->gameObject().SetActive(true);
        if (!settings.skipFadeIn) {
            engine::RoutineHandle h = scene().routines.Start(*screen, screen->FadeIn());
            while (scene().routines.IsRunning(h)) co_await engine::NextFrame{};
        }
    }
    if (settings.loadingStarted) {
        engine::RoutineHandle h = scene().routines.Start(*this, settings.loadingStarted(settings, progress_, *level));
        while (scene().routines.IsRunning(h)) co_await engine::NextFrame{};
    }
    // Set before the load, so code in the new scene can already ask which level it belongs to.
    SetCurrentLevel(level);
    scene().LoadScene(level->sceneName());
    co_await engine::NextFrame{};  // the scene changes between frames; this routine came along
    progress_.progress = 1;
    progress_.sceneLoaded = true;
    for (ISceneInitializator* initializer : scene().FindObjectsOfType<ISceneInitializator>()) {
        engine::RoutineHandle h = scene().routines.Start(*this, initializer->InitializeBeforeLoadingEnds(progress_, settings, *level));
        while (scene().routines.IsRunning(h)) co_await engine::NextFrame{};
    }
    // Fetched again because the initialisers may have taken many frames and the weak reference
    // does not keep the screen alive; the check after the fade has the same reason.
    if ((screen = lastScreen_.get())) {
        engine::RoutineHandle h = scene().routines.Start(*screen, screen->FadeOut());
        while (scene().routines.IsRunning(h)) co_await engine::NextFrame{};
        if ((screen = lastScreen_.get())) screen->gameObject().SetActive(false);
    }
    progress_.done = true;
    loading_ = false;
}

}  // namespace framework
