#pragma once
// What the win and the lose states share: the back button and the wallet are off while the
// end-game window is up, and leaving the state closes the window without animation.
#include <functional>

#include "engine/Object.h"
#include "framework/BasicStateBehaviour.h"
#include "framework/Window.h"

class GameLevelInfo;

class EndGameStateBehaviour : public framework::BasicStateBehaviour {
public:
    engine::Weak<framework::Window> m_endGameWindow;

    void OnExitState(framework::StateAsset& parentState) override;

protected:
    // Hides the wallet and opens the window into m_endGameWindow.
    void OpenWindow(bool win, const GameLevelInfo* level, std::function<void()> callback);
};
