#include "units/SkinPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kBobHeight = 0.12f;   // local units at full speed
constexpr float kLean = 12;           // degrees forward at full speed
constexpr float kRecoil = 0.15f;      // local units kicked back at a shot
constexpr float kRecoilPitch = -8;    // degrees: the shot tips the model back
constexpr float kFallPitch = -90;     // degrees: flat on the back
constexpr float kStride = 32;        // degrees each leg swings at full speed
constexpr float kFallSink = 0.2f;     // local units down once fallen

}  // namespace

SkinPose::Pose SkinPose::Evaluate(Motion motion, float normalizedTime, float speed) {
    Pose pose;
    float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    if (motion == Motion::Sprint) {
        float run = std::clamp(speed, 0.0f, 1.0f);
        float phase = normalizedTime - std::floor(normalizedTime);
        pose.offset.y = kBobHeight * run * std::abs(std::sin(2 * std::numbers::pi_v<float> * phase));
        pose.pitch = kLean * run;
        pose.stride = kStride * run * std::sin(2 * std::numbers::pi_v<float> * phase);
    } else if (motion == Motion::Shoot) {
        float kick = 1 - t;  // sharp at the shot, back at rest by the end of the state
        pose.offset.z = -kRecoil * kick * kick;
        pose.pitch = kRecoilPitch * kick * kick;
    } else if (motion == Motion::Death) {
        float fall = 1 - (1 - t) * (1 - t);  // falls fast, settles slowly
        pose.pitch = kFallPitch * fall;
        pose.offset.y = -kFallSink * fall;
    }
    return pose;
}

void SkinPose::Bind() {
    bound_ = animator;
    boundStates_ = animator->stateCount();
    sprint_ = animator->StateIndex("Sprint");
    shoot_ = animator->StateIndex("Shoot");
    death_ = animator->StateIndex("Death");
    speed_ = animator->FloatId("speed");
    complete_ = sprint_ >= 0 && shoot_ >= 0 && death_ >= 0;
}

SkinPose::Motion SkinPose::MotionAt(int stateIndex) const {
    if (stateIndex < 0) return Motion::Rest;
    if (stateIndex == sprint_) return Motion::Sprint;
    if (stateIndex == shoot_) return Motion::Shoot;
    if (stateIndex == death_) return Motion::Death;
    return Motion::Rest;
}

void SkinPose::LateUpdate() {
    if (!animator || !model) return;
    // A state keeps its index for good: only an animator still missing one is asked for its count.
    if (animator != bound_ || (!complete_ && animator->stateCount() != boundStates_)) Bind();
    const bool fading = animator->isInTransition();
    Input now{MotionAt(animator->currentStateIndex()), animator->normalizedTime(),
              fading ? MotionAt(animator->previousStateIndex()) : Motion::Rest,
              fading ? animator->previousNormalizedTime() : 0, fading ? animator->transitionWeight() : 1, 0};
    // Only a sprint reads the speed: the others leave the animator's floats unvisited.
    if (now.motion == Motion::Sprint || now.from == Motion::Sprint) now.speed = animator->GetFloat(speed_);
    if (now == posedFrom_) return;
    posedFrom_ = now;
    Pose pose = Evaluate(now.motion, now.time, now.speed);
    if (fading) {
        Pose from = Evaluate(now.from, now.fromTime, now.speed);
        pose.offset = from.offset + (pose.offset - from.offset) * now.weight;
        pose.pitch = from.pitch + (pose.pitch - from.pitch) * now.weight;
        pose.stride = from.stride + (pose.stride - from.stride) * now.weight;
    }
    if (pose.offset != shown_.offset) model->SetLocalPosition(pose.offset);
    if (pose.pitch != shown_.pitch) model->SetLocalRotation(glm::angleAxis(glm::radians(pose.pitch), engine::Vec3(1, 0, 0)));
    if (pose.stride != shown_.stride) ShowStride(pose.stride);
    shown_ = pose;
}

void SkinPose::ShowStride(float degrees) {
    if (!legs) return;
    legs->GetPropertyBlock(block_, legSlot);
    block_.SetVector(strideKey, engine::Vec4(glm::radians(degrees), hipHeight, 0, 0));
    legs->SetPropertyBlock(block_, legSlot);
}
