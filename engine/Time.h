#pragma once
// The two clocks of a frame. Scaled time follows the one global time scale (0 stops it);
// unscaled (real) time always runs. The scene advances both by the delta it is given, so the
// clock is whatever the caller measures: the wall clock in a window, a fixed step headless.
#include <cstdint>

namespace engine {

struct Time {
    float time = 0;               // scaled seconds since start
    float unscaledTime = 0;       // real seconds since start
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;          // the one global time scale
    float fixedDeltaTime = 1.0f / 50.0f;  // seconds of one physics step
    float fixedTime = 0;          // scaled time of the last physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is clamped to this
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
