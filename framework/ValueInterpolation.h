#pragma once
// A float carried from one value to another over a duration: the setter gets the
// interpolated value at the start and on every frame until the duration has passed, the last
// time with the end value exactly. The clock is the scaled game clock with useTimeScale,
// else real time; it is read from the owner's scene each frame.
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace framework {

// (from, to, fraction 0..1) -> value
using InterpolationFunction = std::function<float(float from, float to, float fraction)>;

float ClampedLerp(float from, float to, float fraction);

engine::Routine Interpolate(const engine::Component& clockOwner, float from, float to, float duration,
                            InterpolationFunction interpolation, std::function<void(float)> setter, bool useTimeScale);

}  // namespace framework
