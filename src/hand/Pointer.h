#pragma once
// The platform's pointer as the hand, the rays and placement read it. On a touch screen the
// position is that of the latest touch and the primary pointer is the first finger; without
// touches it is the mouse. The position is read whether or not anything is held.
#include "engine/Input.h"
#include "engine/Math.h"

namespace Internal::Raycast {

struct Pointer {
    static engine::Vec2 Position(const engine::Input& input);
    // The primary pointer went down this frame.
    static bool WentDown(const engine::Input& input);
    // The primary pointer is held.
    static bool Held(const engine::Input& input);
};

}  // namespace Internal::Raycast
