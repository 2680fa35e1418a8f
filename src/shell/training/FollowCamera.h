#pragma once
// Keeps its camera behind and above a target at a fixed offset, easing after it so a sudden
// turn of the character does not jerk the view, and looks at a point just above the target.
// The camera never yaws: up on the stick stays away from the camera.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/TransformValue.h"

class FollowCamera : public engine::Component {
public:
    std::shared_ptr<framework::TransformValue> target;
    engine::Vec3 offset{0, 10, -7.5f};  // world units from the target
    float lookHeight = 0.8f;        // world units above the target's pivot
    float followRate = 6;           // share of the gap closed per second of scaled time

    // Jumps to the target at once (at the start of a scene).
    void Snap();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place(engine::Vec3 position, engine::Vec3 focus);
};
