/*
 * Entry shows the "Menu" node, publishes the current level's index and listens for touches; a
 * press on "MenuTouchArea" then starts the transition to m_nextState. The listener captures this
 * object, so both the exit and the destructor remove it.
 */
#include "shell/MenuStateBehaviour.h"

#include "framework/BackButton.h"
#include "framework/LoadingManager.h"
#include "framework/StateMachineRunner.h"
#include "shell/ShellNodes.h"

MenuStateBehaviour::~MenuStateBehaviour() { Unsubscribe(); }

void MenuStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    framework::BackButton::ToggleBackButtonBehaviour(true);
    ShellNodes::Show("Menu", true);
    int index = 0;
    std::shared_ptr<framework::LevelInfo> level = framework::LoadingManager::CurrentLevel();
    // The index keeps its old value when no level is loaded or the collection does not find it.
    if (level && m_allLevels && m_currentLevelIndex && m_allLevels->GetLevelIndex(level.get(), index))
        m_currentLevelIndex->SetValue(index);
    // Drops a listener left from an earlier entry, so that one press is not handled twice.
    Unsubscribe();
    subscription_ = framework::TouchArea::AreaTouched().AddListener(
        [this](const framework::TouchEvent& touch) { Event_AreaTouched(touch); });
}

void MenuStateBehaviour::OnExitState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnExitState(parentState);
    ShellNodes::Show("Menu", false);
    Unsubscribe();
}

void MenuStateBehaviour::Event_AreaTouched(const framework::TouchEvent& touch) {
    if (touch.nodeId != "MenuTouchArea" || touch.type != framework::TouchEventType::PointerDown) return;
    if (m_nextState && Runner()) Runner()->StartTransition(*m_nextState);
}

void MenuStateBehaviour::Unsubscribe() {
    // Zero marks no subscription, so a repeated call removes nothing.
    if (subscription_) framework::TouchArea::AreaTouched().RemoveListener(subscription_);
    subscription_ = 0;
}
