#pragma once
// Turns the animator's "Velocity" (world units per second) into the soldier skin's run: the
// sprint state plays with its "speed" at Velocity over fullRunSpeed, capped at 1, so a character
// standing still stands and one at full speed runs with the skin's full bob and lean.
#include "engine/Component.h"

namespace engine {
class Animator;
}

class RunPose : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    float fullRunSpeed = 4;  // world units per second

protected:
    void Start() override;
    void Update() override;
};
