/*
 * Keeps held state across frames and press or release edges for one frame. BeginFrame clears the
 * edges, then the event calls set them again.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    pointerWentDown = false;
    pointerWentUp = false;
    keysDown.clear();
    // An ended touch stays readable until the next frame begins.
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches) t.phase = Touch::Phase::Stationary;
}

void Input::PointerMove(Vec2 position) { pointerPosition = position; }

void Input::PointerDown(Vec2 position) {
    pointerPosition = position;
    // A repeated down while held makes no second edge.
    if (!pointerHeld) pointerWentDown = true;
    pointerHeld = true;
}

void Input::PointerUp(Vec2 position) {
    pointerPosition = position;
    if (pointerHeld) pointerWentUp = true;
    pointerHeld = false;
}

void Input::KeyDown(int key) {
    if (!GetKey(key)) {
        keysHeld.push_back(key);
        keysDown.push_back(key);
    }
}

// keysDown is left alone, so a key tapped within one frame still shows there.
void Input::KeyUp(int key) { std::erase(keysHeld, key); }

bool Input::GetKeyDown(int key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }
bool Input::GetKey(int key) const { return std::find(keysHeld.begin(), keysHeld.end(), key) != keysHeld.end(); }

}  // namespace engine
