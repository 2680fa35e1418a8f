/*
 * Ties the shop window to a state: entering opens the window and listens for its closing, leaving
 * closes it if it is still up. m_manuallyClosed separates a close reported by the window from one
 * made by leaving the state.
 */
#include "shell/ShopStateBehaviour.h"

#include "framework/StateMachineRunner.h"
#include "shell/GameWindowDirectory.h"

// The listener captures this, so it must be gone before the object is.
ShopStateBehaviour::~ShopStateBehaviour() { Unsubscribe(); }

void ShopStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    m_shopWindow = GameWindowDirectory::OpenShopWindow();
    m_manuallyClosed = false;
    if (framework::Window* window = m_shopWindow.get())
        subscription_ = window->Closed.AddListener([this](framework::Window&, framework::CloseMode) { Event_ShopWindowClosed(); });
}

void ShopStateBehaviour::OnExitState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnExitState(parentState);
    // Comes before the Close below, so that closing the window here is not taken for the player's
    // close and answered with another transition.
    Unsubscribe();
    framework::Window* window = m_shopWindow.get();
    if (!m_manuallyClosed && window && window->IsOpen()) window->Close(framework::CloseMode::NonUserControlled, false);
}

void ShopStateBehaviour::Event_ShopWindowClosed() {
    m_manuallyClosed = true;
    if (m_mainMenuState && Runner()) Runner()->StartTransition(*m_mainMenuState);
}

void ShopStateBehaviour::Unsubscribe() {
    // An id of 0 stands for no listener, which makes a second call harmless to the window's event.
    if (framework::Window* window = m_shopWindow.get(); window && subscription_) window->Closed.RemoveListener(subscription_);
    subscription_ = 0;
}
