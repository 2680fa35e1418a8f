#pragma once
// Keeps the windows that were opened onto the stack (the back button closes the top one) and
// closes every open window at once, as when a level changes.
#include <vector>

#include "engine/Object.h"
#include "framework/Singleton.h"
#include "framework/Window.h"

namespace framework {

class WindowManager : public Singleton<WindowManager> {
public:
    static constexpr const char* kObjectName = "WindowManager";

    void Push(Window& window);
    // The open window pushed last, or null.
    Window* Top();
    // Closes the top window as the player would; answers whether there was one.
    bool CloseTopWindow();
    // Every open window below the UI root closes as not user-controlled.
    void CloseAllWindows(bool withAnimation);
    // Every open window but keep closes (a window opened as the only one).
    void CloseAllExcept(const Window* keep, bool withAnimation);

protected:
    void Awake() override;

private:
    std::vector<engine::Weak<Window>> stack_;
};

}  // namespace framework
