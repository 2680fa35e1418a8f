#pragma once
// Spins its object about the z axis at a constant rate on real time, so it keeps turning while
// the game is paused. The angle is absolute (time since start x speed), not accumulated.
#include "engine/Component.h"

class Rotator : public engine::Component {
public:
    float speed = 60;  // degrees per second

protected:
    void Update() override;
};
