#pragma once
// The shell's entry point: it holds the state machine and its well-known states, changes levels
// through the loading manager (parking the machine in the idle state meanwhile), opens the shop
// and the options, and puts the machine back into the menu when a loaded scene is about to be
// shown. The options window holds the game clock with the controller as the pause's owner.
#include <memory>

#include "framework/ISceneInitializator.h"
#include "framework/LevelInfo.h"
#include "framework/StateMachineDescription.h"
#include "framework/Window.h"
#include "engine/Component.h"

class GameController : public engine::Component, public framework::ISceneInitializator {
public:
    std::shared_ptr<framework::StateMachineDescription> m_stateMachineDescription;
    framework::StateAsset* m_idleState = nullptr;
    framework::StateAsset* m_menuState = nullptr;
    framework::StateAsset* m_shopState = nullptr;
    framework::StateAsset* m_inGameState = nullptr;  // where the back button opens the options
    // The settings the options window shows; kept in memory only.
    bool m_dummySoundState = true;
    bool m_dummyMusicState = true;

    static GameController* Instance();

    void ChangeLevel(std::shared_ptr<framework::LevelInfo> levelToLoad);
    void OpenShop(const std::string& source);
    void OpenOptions(const std::string& source);
    // The back button in game: the options window. Answers whether it used the press.
    bool BackPressed();

    engine::Routine InitializeBeforeLoadingEnds(framework::LoadingProgress& loadingProgress,
                                                framework::LoadingSettings& loadingSettings,
                                                framework::LevelInfo& levelInfo) override;
    engine::GameObject& GetGameObject() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Transition(framework::StateAsset* state);
    void Event_OptionsClosed();

    engine::Weak<framework::Window> optionsWindow_;
    int optionsSubscription_ = 0;
};
