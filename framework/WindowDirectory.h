#pragma once
// Opens the windows below the UI root by their node id: the window's Initialize takes the
// parameters (and may refuse them), then it opens in its mode, onto the window stack when asked.
#include <string>

#include "framework/Parameters.h"
#include "framework/Window.h"
#include "framework/WindowModes.h"

namespace framework {

class WindowDirectory {
public:
    WindowDirectory() = delete;

    // Answers whether the window opened, and gives it (null when it did not).
    static bool OpenWindowById(const std::string& windowId, Window*& window, const std::string& sourceForAnalytics,
                               OpenMode mode, const Parameters& parameters, bool addToStack, bool playSound,
                               bool playAnimation);
};

}  // namespace framework
