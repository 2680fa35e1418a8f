#pragma once
// Shakes the game camera's drawn view for a moment when a base takes a hard hit (a share of its
// health lost in one frame) and, longer, when a base falls. It watches the bases' health only and
// moves the drawn view only (engine::Camera::drawOffset), so neither the battle nor where a finger
// lands ever changes. Runs on real time: a base falls during the pause before the win.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"

class Unit;

class ScreenShake : public engine::Component {
public:
    engine::Camera* target = nullptr;
    std::vector<const Unit*> bases;
    float hardHitShare = 0.08f;  // share of the maximum health lost in one frame that shakes
    float hitAmplitude = 0.12f;  // world units
    float hitDuration = 0.25f;   // real seconds
    float fallAmplitude = 0.35f; // world units
    float fallDuration = 0.7f;   // real seconds

    // Starts a shake unless a stronger one is still running.
    void Shake(float amplitude, float duration);
    // The offset of a shake `elapsed` seconds in, on the camera's right and up axes; zero once over.
    static engine::Vec2 OffsetAt(float amplitude, float duration, float elapsed);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Watched {
        int health = 0;
        bool killed = false;
    };
    std::vector<Watched> watched_;
    float amplitude_ = 0, duration_ = 0, elapsed_ = 0;
};
