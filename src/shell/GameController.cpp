/*
 * Turns the shell's requests into state transitions, level loads and the options window, and keeps
 * track of the current controller through a weak static reference. ChangeLevel parks the machine
 * in the idle state and starts the load; InitializeBeforeLoadingEnds later moves it to the menu.
 * Opening the options pauses the game, and the window's Closed event releases that pause.
 */
#include "shell/GameController.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/LoadingManager.h"
#include "framework/StateMachineRunner.h"
#include "framework/WindowManager.h"
#include "shell/GameWindowDirectory.h"
#include "shell/PauseGameHelper.h"

namespace {
// Created on first use, so it does not depend on the order in which other statics are built. Being
// weak, it does not keep the controller alive.
engine::Weak<GameController>& instance() {
    static engine::Weak<GameController> controller;
    return controller;
}
}  // namespace

GameController* GameController::Instance() {
    // A scene's controller wakes while the scene it replaces still holds the place; once that one
    // is gone, the running scene's own takes over.
    if (!instance())
        if (engine::Scene* scene = engine::Scene::Current()) instance() = scene->FindObjectOfType<GameController>();
    return instance().get();
}

void GameController::Awake() {
    // The first controller keeps the place: one that wakes while another is still alive must wait
    // for Instance to find it later.
    if (!instance()) instance() = this;
}

void GameController::OnDestroy() {
    // The listener captures this, so it has to go in case the window outlives the controller.
    if (framework::Window* window = optionsWindow_.get()) window->Closed.RemoveListener(optionsSubscription_);
    // Only the holder clears the place; another controller's end must not unseat the current one.
    if (instance().get() == this) instance().Reset();
}

void GameController::Transition(framework::StateAsset* state) {
    if (state && m_stateMachineDescription) m_stateMachineDescription->StartTransition(*state);
}

void GameController::ChangeLevel(std::shared_ptr<framework::LevelInfo> levelToLoad) {
    if (framework::WindowManager* windows = framework::WindowManager::Instance()) windows->CloseAllWindows(false);
    Transition(m_idleState);
    framework::LoadingProgress* progress = nullptr;
    if (framework::LoadingManager* loading = framework::LoadingManager::Instance())
        loading->StartLoading(std::move(levelToLoad), progress);
}

void GameController::OpenShop(const std::string&) { Transition(m_shopState); }

void GameController::OpenOptions(const std::string&) {
    framework::Window* window = GameWindowDirectory::OpenOptionsWindow(
        m_dummySoundState, m_dummyMusicState, [this](bool on) { m_dummySoundState = on; },
        [this](bool on) { m_dummyMusicState = on; });
    if (!window) return;
    // Without this, a late close of the earlier window would run Event_OptionsClosed and lift the
    // pause under the new one. If the same window comes back, it also ends up with one listener
    // instead of two.
    if (framework::Window* old = optionsWindow_.get()) old->Closed.RemoveListener(optionsSubscription_);
    optionsWindow_ = window;
    optionsSubscription_ = window->Closed.AddListener([this](framework::Window&, framework::CloseMode) { Event_OptionsClosed(); });
    PauseGameHelper::PauseGame(true, this);
}

void GameController::Event_OptionsClosed() {
    if (framework::Window* window = optionsWindow_.get()) window->Closed.RemoveListener(optionsSubscription_);
    optionsWindow_.Reset();
    PauseGameHelper::PauseGame(false, this);
}

bool GameController::BackPressed() {
    framework::StateMachineRunner* runner = m_stateMachineDescription ? m_stateMachineDescription->runner() : nullptr;
    // The null test on m_inGameState matters: an unset state would otherwise equal the null
    // current state of a runner that has none.
    if (!runner || !m_inGameState || runner->CurrentState() != m_inGameState) return false;
    OpenOptions("BackButton");
    return true;
}

engine::Routine GameController::InitializeBeforeLoadingEnds(framework::LoadingProgress&, framework::LoadingSettings&,
                                                            framework::LevelInfo&) {
    // A hold on the clock belonged to the scene that was left (a menu left by a level button).
    PauseGameHelper::ForceUnpauseGame();
    framework::StateMachineRunner* runner = m_stateMachineDescription ? m_stateMachineDescription->runner() : nullptr;
    // A machine already in the menu is not sent there again. A missing runner also takes this
    // branch, and Transition does nothing if the state or the description is null.
    if (!runner || runner->CurrentState() != m_menuState) Transition(m_menuState);
    co_return;
}

engine::GameObject& GameController::GetGameObject() { return gameObject(); }
