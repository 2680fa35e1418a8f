#pragma once
// The pointer, touch and key state of the current frame. The backend fills it from the
// window's events; tests and the bot fill it the same way, through the same calls.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vec2 position{0};  // screen pixels, origin bottom-left
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    // Screen pixels, origin at the bottom-left corner.
    Vec2 pointerPosition{0};
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    std::vector<Touch> touches;
    std::vector<int> keysDown;  // key codes that went down this frame
    std::vector<int> keysHeld;

    // Called at the start of a frame, before the new events are fed in.
    void BeginFrame();

    void PointerMove(Vec2 position);
    void PointerDown(Vec2 position);
    void PointerUp(Vec2 position);
    void KeyDown(int key);
    void KeyUp(int key);

    bool GetKeyDown(int key) const;
    bool GetKey(int key) const;
};

}  // namespace engine
