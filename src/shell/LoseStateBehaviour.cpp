/*
 * Opens the lose window on entry, and on its button gives the level that is loaded at that moment
 * to the game controller.
 */
#include "shell/LoseStateBehaviour.h"

#include "framework/LoadingManager.h"
#include "shell/GameController.h"
#include "shell/GameLevelInfo.h"

void LoseStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    // A current level of another type, or none at all, casts to null.
    auto* level = dynamic_cast<GameLevelInfo*>(framework::LoadingManager::CurrentLevel().get());
    OpenWindow(false, level, [this] { Event_LoseButtonClicked(); });
}

void LoseStateBehaviour::Event_LoseButtonClicked() {
    std::shared_ptr<framework::LevelInfo> loaded = framework::LoadingManager::CurrentLevel();
    if (!loaded) return;
    if (GameController* controller = GameController::Instance()) controller->ChangeLevel(loaded);
}
