#pragma once
// What one loading run uses: the screen that covers it (none: the loading manager's last
// one) and a hook that runs, and is waited for, once the screen has closed over the old scene.
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/LevelInfo.h"
#include "framework/LoadingProgress.h"
#include "framework/LoadingScreen.h"

namespace framework {

struct LoadingSettings;
using LoadingStartedHook = std::function<engine::Routine(LoadingSettings&, LoadingProgress&, LevelInfo&)>;

struct LoadingSettings {
    engine::Weak<LoadingScreen> loadingScreen;
    LoadingStartedHook loadingStarted;
    bool skipFadeIn = false;
};

}  // namespace framework
