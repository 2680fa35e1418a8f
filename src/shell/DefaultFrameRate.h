#pragma once
// The frame rate the game aims at from the start.
class DefaultFrameRate {
public:
    static constexpr int kFramesPerSecond = 65;

    DefaultFrameRate() = delete;
    // Sets the running scene's target frame rate (carried over to every scene loaded later).
    static void SetDefaultFrameRate();
};
