#pragma once
// The splash scene's controller: when started it loads the first level of its collection
// behind its own loading screen; with an empty collection the splash stays.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/LevelCollection.h"
#include "framework/LoadingScreen.h"
#include "framework/LoadingSettings.h"

class SplashScreenController : public engine::Component {
public:
    std::shared_ptr<framework::LevelCollection> m_levelCollection;
    engine::Weak<framework::LoadingScreen> m_splashLoadingScreen;

    engine::Routine LoadingStarted(framework::LoadingSettings& loadingSettings, framework::LoadingProgress& loadingProgress,
                                   framework::LevelInfo& levelInfo);

protected:
    void Start() override;
};
