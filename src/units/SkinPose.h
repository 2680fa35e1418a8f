#pragma once
// Poses a skin's model from its animator, so the drawing side sees only transforms and one
// shader value: a bob, a forward lean and a swing of the legs while sprinting (scaled by the
// "speed" float), a kick back at every shot, and a fall onto the back at death. Cross-fades blend the outgoing pose into the incoming one. The
// animator's states and its "speed" float are looked up once by name and then read by index.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

class SkinPose : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Transform* model = nullptr;  // the posed child; its rest pose is identity
    // Whose material slot swings the legs, through the vector property strideKey (x: radians,
    // y: the hip height); null: no legs to swing.
    engine::Renderer* legs = nullptr;
    int legSlot = 0;
    const char* strideKey = "";
    float hipHeight = 0;  // model units: where the legs turn

    struct Pose {
        engine::Vec3 offset{0};  // local units
        float pitch = 0;         // degrees about the model's x axis, positive leans forward
        float stride = 0;        // degrees the left leg swings forward (the right one back)
        bool operator==(const Pose&) const = default;
    };
    // The states that move the model; any other state leaves it at rest.
    enum class Motion { Rest, Sprint, Shoot, Death };
    // The pose of one state at a normalized time, with the animator's "speed" float.
    static Pose Evaluate(Motion motion, float normalizedTime, float speed);

protected:
    void LateUpdate() override;

private:
    // Finds the indices of the animator's states and its speed float again when it changed or
    // gained states while one was missing.
    void Bind();
    Motion MotionAt(int stateIndex) const;

    // What a pose is made of; while it stays the same, so does the pose.
    struct Input {
        Motion motion = Motion::Rest;
        float time = 0;
        Motion from = Motion::Rest;  // fading out; Rest when no cross-fade runs
        float fromTime = 0;
        float weight = 1;
        float speed = 0;  // read only while sprinting or fading out of a sprint
        bool operator==(const Input&) const = default;
    };

    Input posedFrom_;
    void ShowStride(float degrees);

    engine::MaterialPropertyBlock block_;  // scratch for the stride
    Pose shown_;  // what the model shows; an unchanged pose is not written again
    const engine::Animator* bound_ = nullptr;
    int boundStates_ = 0;  // the bound animator's state count
    int sprint_ = -1, shoot_ = -1, death_ = -1;  // state indices, -1 when the animator has none
    int speed_ = -1;  // FloatId of "speed"
    bool complete_ = false;  // every state above was found
};
