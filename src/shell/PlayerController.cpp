/*
 * Splits the character's control between two clocks. Update turns the stick into a target velocity
 * and a facing once a frame, and FixedUpdate applies the latest of both to the rigid body in every
 * physics step, so several steps may use the same target.
 */
#include "shell/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kStillStick = 0.00001f;   // a stick shorter than this has no direction
constexpr float kTurnAbove = 0.1f;        // world units per second: slower targets keep the facing
constexpr float kTurnRate = 10;           // share of the turn per second

}  // namespace

void PlayerController::Awake() {
    if (playerTransform) playerTransform->SetValue(&transform());
    rigidbody_.Reset(gameObject().GetComponentInChildren<engine::Rigidbody>());
    mainCamera_.Reset(engine::Camera::Main(scene()));
}

// The stick is polled every frame; the subscription only keeps the value's listeners honest.
void PlayerController::OnEnable() {
    if (joystickData) subscription_ = joystickData->Changed.AddListener([](const framework::JoystickInput&) {});
}

void PlayerController::OnDisable() {
    if (joystickData && subscription_ >= 0) joystickData->Changed.RemoveListener(subscription_);
    subscription_ = -1;
}

void PlayerController::ReadStick() {
    engine::Vec2 v = joystickData ? joystickData->Value().joystick : engine::Vec2(0);
    // The length check avoids dividing by zero when the stick is at rest.
    if (normalized) {
        float length = glm::length(v);
        v = length > kStillStick ? v / length : engine::Vec2(0);
    }
    if (!mainCamera_) mainCamera_.Reset(engine::Camera::Main(scene()));
    float yaw = mainCamera_ ? mainCamera_->transform().eulerAngles().y : 0.0f;
    // With a yaw of 90 degrees, stick up (0, 1) becomes (1, 0), which is a push along world x.
    float theta = -yaw * kDegreesToRadians;
    float c = std::cos(theta), s = std::sin(theta);
    inputDirection_ = {v.x * c - v.y * s, v.x * s + v.y * c};
    targetVelocity_ = engine::Vec3(inputDirection_.x, 0, inputDirection_.y) * speed;
}

void PlayerController::Update() {
    if (active_) {
        ReadStick();
    } else {
        inputDirection_ = engine::Vec2(0);
        targetVelocity_ = engine::Vec3(0);
    }
    // The threshold also keeps a zero vector, which has no direction, away from LookRotation.
    if (glm::length(targetVelocity_) > kTurnAbove) {
        // A frame of 0.02 s covers 0.2 of the remaining turn; from 0.1 s on, the cap stops it from
        // overshooting.
        float t = std::min(1.0f, kTurnRate * scene().time.deltaTime);
        targetRotation_ = glm::slerp(targetRotation_, *engine::LookRotation(targetVelocity_), t);
    }
    if (playerPosition) playerPosition->SetValue(transform().position());
    if (animator) animator->SetFloat(Velocity, rigidbody_ ? glm::length(rigidbody_->velocity()) * animationVelocityFactor : 0.0f);
}

void PlayerController::FixedUpdate() {
    if (!active_ || !rigidbody_) return;
    rigidbody_->AddForce(targetVelocity_, engine::ForceMode::Acceleration);
    // The facing starts as a zero quaternion and blending from it gives one shorter than 1, hence
    // the division; before the first move the identity stands in.
    float length = glm::length(targetRotation_);
    rigidbody_->SetRotation(length < std::numeric_limits<float>::min() ? engine::Quat(1, 0, 0, 0) : targetRotation_ / length);
}
