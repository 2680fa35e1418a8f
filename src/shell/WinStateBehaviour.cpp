/*
 * Pays out and records a won level on entering the state, then opens the end window with a
 * callback that loads the next level. Both steps start from the loading manager's current level.
 */
#include "shell/WinStateBehaviour.h"

#include "framework/LoadingManager.h"
#include "shell/GameController.h"
#include "shell/GameLevelInfo.h"

void WinStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    // A level of another kind grants nothing, and its window shows no reward line.
    std::shared_ptr<framework::LevelInfo> loaded = framework::LoadingManager::CurrentLevel();
    // Stays null for no level or another kind, and is passed on like that to OpenWindow.
    auto* level = dynamic_cast<GameLevelInfo*>(loaded.get());
    if (level && m_moneyAmountScriptableData) m_moneyAmountScriptableData->Add(level->CoinsReward());
    int index = -1;
    // A level outside the collection is set back to -1, so the stored value becomes 0; the level
    // at index 2 stores 3.
    if (!m_allLevels || !m_allLevels->GetLevelIndex(loaded.get(), index)) index = -1;
    if (m_currentLevelScriptableData) m_currentLevelScriptableData->SetValue(index + 1);
    OpenWindow(true, level, [this] { Event_WinButtonClicked(); });
}

void WinStateBehaviour::Event_WinButtonClicked() {
    std::shared_ptr<framework::LevelInfo> loaded = framework::LoadingManager::CurrentLevel();
    std::shared_ptr<framework::LevelInfo> next;
    // Without a loaded level, a collection or a next level the press changes nothing.
    if (!loaded || !m_allLevels || !m_allLevels->GetNextLevel(loaded.get(), true, next)) return;
    if (GameController* controller = GameController::Instance()) controller->ChangeLevel(next);
}
