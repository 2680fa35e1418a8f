/*
 * Eases a float frame by frame as a coroutine, handing each value to the setter.
 */
#include "framework/ValueInterpolation.h"

#include <algorithm>

#include "engine/Scene.h"

namespace framework {

float ClampedLerp(float from, float to, float fraction) { return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f); }

engine::Routine Interpolate(const engine::Component& clockOwner, float from, float to, float duration,
                            InterpolationFunction interpolation, std::function<void(float)> setter, bool useTimeScale) {
    float elapsed = 0;
    // Without a positive duration the loop is skipped, so this call delivers the end fraction 1
    // and nothing is divided by zero.
    setter(interpolation(from, to, duration > 0 ? 0.0f : 1.0f));
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        const engine::Time& time = clockOwner.scene().time;
        elapsed += useTimeScale ? time.deltaTime : time.unscaledDeltaTime;
        // The cap absorbs the last frame's overshoot: 0.27 s elapsed of 0.25 gives 1, not 1.08.
        setter(interpolation(from, to, std::min(elapsed / duration, 1.0f)));
    }
}

}  // namespace framework
