/*
 * Answers each question from the last entry of the touch list, or from the mouse fields when the
 * list is empty. Every phase but Ended counts as held.
 */
#include "hand/Pointer.h"

namespace Internal::Raycast {

using engine::Touch;

engine::Vec2 Pointer::Position(const engine::Input& input) {
    return input.touches.empty() ? input.pointerPosition : input.touches.back().position;
}

bool Pointer::WentDown(const engine::Input& input) {
    return input.touches.empty() ? input.pointerWentDown : input.touches.back().phase == Touch::Phase::Began;
}

bool Pointer::Held(const engine::Input& input) {
    return input.touches.empty() ? input.pointerHeld : input.touches.back().phase != Touch::Phase::Ended;
}

}  // namespace Internal::Raycast
