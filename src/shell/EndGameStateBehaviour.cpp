/*
 * Opens the end-game window with the wallet hidden, holds it weakly, and on exit shows the wallet
 * again and closes the window.
 */
#include "shell/EndGameStateBehaviour.h"

#include "framework/BackButton.h"
#include "shell/GameWindowDirectory.h"
#include "shell/ShellNodes.h"

void EndGameStateBehaviour::OpenWindow(bool win, const GameLevelInfo* level, std::function<void()> callback) {
    framework::BackButton::ToggleBackButtonBehaviour(false);
    ShellNodes::Show("WalletLayer", false);
    m_endGameWindow = GameWindowDirectory::OpenEndGameWindow(win, level, std::move(callback));
}

void EndGameStateBehaviour::OnExitState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnExitState(parentState);
    ShellNodes::Show("WalletLayer", true);
    // The weak reference is empty once the window is gone, and a window that is already closed is
    // left alone.
    if (framework::Window* window = m_endGameWindow.get(); window && window->IsOpen())
        window->Close(framework::CloseMode::NonUserControlled, false);
}
