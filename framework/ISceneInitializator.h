#pragma once
// A component of a freshly loaded scene that prepares it before the loading screen opens the
// view; the loading manager waits for every initialiser's routine.
#include "engine/Routine.h"
#include "framework/LevelInfo.h"
#include "framework/LoadingProgress.h"
#include "framework/LoadingSettings.h"

namespace engine {
class GameObject;
}

namespace framework {

class ISceneInitializator {
public:
    virtual ~ISceneInitializator() = default;
    virtual engine::Routine InitializeBeforeLoadingEnds(LoadingProgress& loadingProgress, LoadingSettings& loadingSettings,
                                                        LevelInfo& levelInfo) = 0;
    virtual engine::GameObject& GetGameObject() = 0;
};

}  // namespace framework
