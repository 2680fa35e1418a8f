#pragma once
// The win state of a shell level: the level's coins go to the money at once, the level index
// moves on, and the win window's button loads the next level (the first after the last).
#include <memory>

#include "framework/IntValue.h"
#include "framework/LevelCollection.h"
#include "shell/EndGameStateBehaviour.h"

class WinStateBehaviour : public EndGameStateBehaviour {
public:
    std::shared_ptr<framework::LevelCollection> m_allLevels;
    std::shared_ptr<framework::IntValue> m_currentLevelScriptableData;
    std::shared_ptr<framework::IntValue> m_moneyAmountScriptableData;

    void OnEnterState(framework::StateAsset& parentState) override;
    void Event_WinButtonClicked();
};
