#pragma once
// The shop state: the shop window is up; the player closing it returns to m_mainMenuState, and
// leaving the state another way closes the window without animation.
#include "engine/Object.h"
#include "framework/BasicStateBehaviour.h"
#include "framework/Window.h"

class ShopStateBehaviour : public framework::BasicStateBehaviour {
public:
    framework::StateAsset* m_mainMenuState = nullptr;
    engine::Weak<framework::Window> m_shopWindow;
    bool m_manuallyClosed = false;

    ~ShopStateBehaviour() override;
    void OnEnterState(framework::StateAsset& parentState) override;
    void OnExitState(framework::StateAsset& parentState) override;
    void Event_ShopWindowClosed();

private:
    void Unsubscribe();
    int subscription_ = 0;
};
