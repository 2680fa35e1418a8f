#pragma once
// Poses a skin's model from its animator, so the drawing side sees only transforms: a bob and a
// forward lean while sprinting (scaled by the "speed" float), a kick back at every shot, and a
// fall onto the back at death. Cross-fades blend the outgoing pose into the incoming one.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class SkinPose : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Transform* model = nullptr;  // the posed child; its rest pose is identity

    struct Pose {
        engine::Vec3 offset{0};  // local units
        float pitch = 0;         // degrees about the model's x axis, positive leans forward
        bool operator==(const Pose&) const = default;
    };
    // The pose of one state at a normalized time, with the animator's "speed" float.
    static Pose Evaluate(std::string_view state, float normalizedTime, float speed);

protected:
    void LateUpdate() override;

private:
    Pose shown_;  // what the model shows; an unchanged pose is not written again
};
