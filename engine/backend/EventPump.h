#pragma once
// Turns the window's events into the scene's input, screen size and application pause.
// Positions become drawable pixels with the origin at the bottom-left. The first finger down
// also drives the pointer (mouse events that the system makes up from touches are dropped,
// so a tap is one press). Minimising, hiding, going to the background and quitting pause the
// application once; restoring resumes it. F11 switches full screen (engine::Screen::fullScreen),
// which the window follows.
#include <map>
#include <string>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

class Scene;
class Window;

class EventPump {
public:
    explicit EventPump(Window& window) : window_(window) {}

    // Handles one event. Returns false for a request to quit.
    bool Handle(const SDL_Event& event, Scene& scene);
    // Pauses (true) or resumes the application, telling the scene only on a change.
    void SetPaused(Scene& scene, bool paused);
    bool paused() const { return paused_; }
    // F12 went down since the last call.
    bool TakeScreenshotRequest();
    // Reads the drawable size into engine::Screen.
    void RefreshScreen();
    // Makes the window fill the display or not, as engine::Screen::fullScreen says.
    void FollowFullScreen();

private:
    Vec2 WindowToPixels(float x, float y) const;
    Vec2 FingerToPixels(float x, float y) const;
    int FingerIndex(long long sdlFinger, bool assign);

    Window& window_;
    bool paused_ = false;
    bool screenshotRequested_ = false;
    std::map<long long, int> fingers_;  // system finger id -> our small id
    int primaryFinger_ = -1;            // the finger that drives the pointer, -1: none
};

}  // namespace engine
