/*
 * Finds a window by id and takes it through a fixed sequence: Initialize, closing the others in
 * Single mode, Open, then the stack. Failure before Open returns false and leaves the caller's
 * pointer null.
 */
#include "framework/WindowDirectory.h"

#include "engine/Log.h"
#include "framework/GameUI.h"
#include "framework/WindowManager.h"

namespace framework {

bool WindowDirectory::OpenWindowById(const std::string& windowId, Window*& window, const std::string& sourceForAnalytics,
                                     OpenMode mode, const Parameters& parameters, bool addToStack, bool playSound,
                                     bool playAnimation) {
    window = nullptr;
    GameUI* ui = GameUI::Instance();
    UINode* node = nullptr;
    if (!ui || !ui->GetNode(windowId, node)) {
        engine::Log::Error("windows: no window \"" + windowId + "\" below the UI root");
        return false;
    }
    auto* found = dynamic_cast<Window*>(node);
    if (!found) {
        engine::Log::Error("windows: the node \"" + windowId + "\" is not a window");
        return false;
    }
    // A refusal comes before the other windows are touched, so they stay open.
    if (!found->Initialize(mode, parameters, nullptr)) return false;
    // The found window is kept out of the closing because it may already be open, and closing it
    // would raise its Closed event.
    if (mode == OpenMode::Single)
        if (WindowManager* manager = WindowManager::Instance()) manager->CloseAllExcept(found, false);
    found->Open(sourceForAnalytics, playSound, playAnimation);
    // Pushed after Open because Top discards entries that are not open.
    if (addToStack)
        if (WindowManager* manager = WindowManager::Instance()) manager->Push(*found);
    window = found;
    return true;
}

}  // namespace framework
