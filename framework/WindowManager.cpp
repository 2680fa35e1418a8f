/*
 * Tracks stacked windows through weak handles and closes windows singly or together. Closing
 * doesn't remove an entry; Push and Top prune the list when they run.
 */
#include "framework/WindowManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "framework/GameUI.h"

namespace framework {

void WindowManager::Awake() { ClaimInstance(); }

void WindowManager::Push(Window& window) {
    // A window pushed again moves to the top instead of being listed twice: A, B and then A
    // becomes B, A.
    std::erase_if(stack_, [&window](const engine::Weak<Window>& w) { return !w || w.get() == &window; });
    stack_.emplace_back(&window);
}

Window* WindowManager::Top() {
    // Windows closed by other routes or destroyed are dropped here, so the last entry left is
    // open.
    std::erase_if(stack_, [](const engine::Weak<Window>& w) { return !w || !w->IsOpen(); });
    return stack_.empty() ? nullptr : stack_.back().get();
}

bool WindowManager::CloseTopWindow() {
    Window* top = Top();
    if (!top) return false;
    top->Close(CloseMode::RegularClose, true);
    return true;
}

void WindowManager::CloseAllWindows(bool withAnimation) { CloseAllExcept(nullptr, withAnimation); }

// Searches below the UI root rather than the stack, so windows opened without being stacked close
// too. A null keep spares none.
void WindowManager::CloseAllExcept(const Window* keep, bool withAnimation) {
    GameUI* ui = GameUI::Instance();
    if (!ui) return;
    std::vector<Window*> windows;
    ui->gameObject().GetComponentsInChildren<Window>(windows, true);
    std::vector<engine::Weak<Window>> open;
    for (Window* w : windows)
        if (w != keep && w->IsOpen()) open.emplace_back(w);
    // A Closed handler may close or destroy others: every window is looked at afresh.
    for (const engine::Weak<Window>& w : open)
        if (Window* window = w.get()) window->Close(CloseMode::NonUserControlled, withAnimation);
}

}  // namespace framework
