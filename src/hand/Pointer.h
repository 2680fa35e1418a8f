#pragma once
// The platform's pointer as the hand, the rays and placement read it. On a touch screen it is
// the latest touch, its position and its phase alike, so that with two fingers down neither
// answer belongs to the other finger; without touches it is the mouse. The position is read
// whether or not anything is held.
#include "engine/Input.h"
#include "engine/Math.h"

namespace Internal::Raycast {

struct Pointer {
    static engine::Vec2 Position(const engine::Input& input);
    // The pointer went down this frame.
    static bool WentDown(const engine::Input& input);
    // The pointer is held.
    static bool Held(const engine::Input& input);
};

}  // namespace Internal::Raycast
