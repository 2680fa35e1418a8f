#pragma once
// The main menu: the menu layer over the field; a press on the menu's touch area moves on to
// m_nextState.
#include <memory>

#include "framework/BasicStateBehaviour.h"
#include "framework/IntValue.h"
#include "framework/LevelCollection.h"
#include "framework/TouchArea.h"

class MenuStateBehaviour : public framework::BasicStateBehaviour {
public:
    framework::StateAsset* m_nextState = nullptr;
    std::shared_ptr<framework::IntValue> m_currentLevelIndex;
    std::shared_ptr<framework::LevelCollection> m_allLevels;

    ~MenuStateBehaviour() override;
    void OnEnterState(framework::StateAsset& parentState) override;
    void OnExitState(framework::StateAsset& parentState) override;
    void Event_AreaTouched(const framework::TouchEvent& touch);

private:
    void Unsubscribe();
    int subscription_ = 0;
};
