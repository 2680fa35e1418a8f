/*
 * Turns an Escape press into at most one action: Press tries each taker in turn and stops at the
 * first that uses it.
 */
#include "framework/BackButton.h"

#include "engine/KeyCode.h"
#include "engine/Scene.h"
#include "framework/WindowManager.h"

namespace framework {
namespace {
// Shared by every BackButton, so a change outlives the component.
bool g_leavesApplication = true;
}

void BackButton::ToggleBackButtonBehaviour(bool toggle) { g_leavesApplication = toggle; }
bool BackButton::LeavesApplication() { return g_leavesApplication; }

void BackButton::Update() {
    if (scene().input.GetKeyDown(engine::KeyCode::Escape)) Press();
}

void BackButton::Press() {
    if (WindowManager* windows = WindowManager::Instance(); windows && windows->CloseTopWindow()) return;
    if (onBack && onBack()) return;
    if (g_leavesApplication) scene().quitRequested = true;
}

}  // namespace framework
