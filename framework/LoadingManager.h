#pragma once
// Loads levels: one run covers the view with a loading screen, runs the settings' hook, loads
// the level's scene (this manager and the screen go along with it), waits for every scene
// initialiser of the new scene, then opens the view again. One run at a time; a request
// without a level, or during a run, is refused with an error line.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/LevelInfo.h"
#include "framework/LoadingProgress.h"
#include "framework/LoadingSettings.h"
#include "framework/Singleton.h"

namespace framework {

class LoadingManager : public Singleton<LoadingManager> {
public:
    static constexpr const char* kObjectName = "LoadingManager";

    // The level of the scene loaded last, or none before the first load.
    static std::shared_ptr<LevelInfo> CurrentLevel();
    static void SetCurrentLevel(std::shared_ptr<LevelInfo> level);

    // Answers whether loading started; progress is then this run's progress.
    bool StartLoading(std::shared_ptr<LevelInfo> levelInfo, LoadingProgress*& loadingProgress);
    bool StartLoading(std::shared_ptr<LevelInfo> levelInfo, LoadingSettings loadingSettings, LoadingProgress*& loadingProgress);
    bool IsLoading() const { return loading_; }

protected:
    void Awake() override;

private:
    engine::Routine Run(std::shared_ptr<LevelInfo> level, LoadingSettings settings);

    engine::Weak<LoadingScreen> lastScreen_;
    LoadingProgress progress_;
    bool loading_ = false;
};

}  // namespace framework
