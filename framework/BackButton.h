#pragma once
// The platform's back button (Escape, and a phone's back key): a press closes the top window
// of the window stack; else the game's handler may take it; else, while the back-button
// behaviour is on, it leaves the application.
#include <functional>

#include "engine/Component.h"

namespace framework {

class BackButton : public engine::Component {
public:
    // Answers whether it used the press.
    std::function<bool()> onBack;

    static void ToggleBackButtonBehaviour(bool toggle);
    static bool LeavesApplication();

    // One press, as the key gives it.
    void Press();

protected:
    void Update() override;
};

}  // namespace framework
