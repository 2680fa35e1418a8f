#pragma once
// The tap of the pointing hand, shared by every finger of the tutorial: press scales the hand
// to 0.75, shifts it to (30, 0, 0) and tilts it 10 degrees about the view axis; release goes
// back to scale 1, (0, -70, 0) and no tilt. Each motion is three tweens of 0.125 s, sine
// in-out, on unscaled real time; each pivot's running tweens are killed just before its new
// tween starts, so a release that comes early cuts the press short.
#include <functional>

#include "engine/Math.h"

namespace engine {
class Transform;
class Tweens;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

struct FingerPivots {
    engine::Transform* scale = nullptr;
    engine::Transform* local = nullptr;
    engine::Transform* rotation = nullptr;
};

class FingerMotion {
public:
    static constexpr float kDuration = 0.125f;  // seconds of real time
    static constexpr float kPressScale = 0.75f;
    static constexpr engine::Vec3 kPressOffset{30, 0, 0};    // canvas units
    static constexpr engine::Vec3 kReleaseOffset{0, -70, 0};  // canvas units
    static constexpr engine::Vec3 kPressTilt{0, 0, 10};       // degrees

    FingerMotion() = delete;

    // onPressed runs when the press's scale tween completes (not when it is cut short).
    static void Press(engine::Tweens& tweens, const FingerPivots& pivots, std::function<void()> onPressed = nullptr);
    static void Release(engine::Tweens& tweens, const FingerPivots& pivots);
    // Stops the three pivots' tweens without completing them.
    static void Kill(engine::Tweens& tweens, const FingerPivots& pivots);
};

}  // namespace Internal::Visuals::Tutorial
