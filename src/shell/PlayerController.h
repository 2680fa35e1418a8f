#pragma once
// Drives a character from the virtual joystick: the stick, turned by the main camera's yaw so
// that up runs away from the camera, becomes a horizontal target velocity times speed, which is
// pushed into the rigid body as an acceleration in every physics step (the body's drag decides
// the top speed). The body turns smoothly to face its way when the target is faster than 0.1, and
// keeps its facing below that. The body's speed goes to the animator's "Velocity"; the
// character's position is published every frame, its transform at set-up. Inactive, it clears
// the target and applies nothing, so the body coasts to a stop, still publishing.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/JoystickData.h"
#include "framework/TransformValue.h"
#include "framework/Vector3Value.h"

namespace engine {
class Animator;
class Camera;
class Rigidbody;
}  // namespace engine

class PlayerController : public engine::Component {
public:
    std::shared_ptr<framework::JoystickData> joystickData;
    std::shared_ptr<framework::Vector3Value> playerPosition;
    std::shared_ptr<framework::TransformValue> playerTransform;
    engine::Animator* animator = nullptr;
    bool normalized = false;            // the stick's direction only, not how far it is pushed
    float speed = 100;                  // world units per second squared at a full push
    float animationVelocityFactor = 1;  // animator value per world unit per second

    // The animator's float parameter that receives the body's speed.
    static constexpr std::string_view Velocity = "Velocity";

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    engine::Vec3 targetVelocity() const { return targetVelocity_; }
    engine::Quat targetRotation() const { return targetRotation_; }
    engine::Vec2 inputDirection() const { return inputDirection_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ReadStick();

    engine::Weak<engine::Rigidbody> rigidbody_;
    engine::Weak<engine::Camera> mainCamera_;
    engine::Vec3 targetVelocity_{0};
    engine::Quat targetRotation_{0, 0, 0, 0};  // none until the first move
    engine::Vec2 inputDirection_{0};
    bool active_ = true;
    int subscription_ = -1;
};
