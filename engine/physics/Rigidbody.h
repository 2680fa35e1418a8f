#pragma once
// Makes its object a moving body. Dynamic bodies are moved by the simulation and write their pose
// back to the transform after every step; moving the transform yourself teleports the body.
// Kinematic bodies follow their transform and push dynamic ones. The shape is the union of the
// object's enabled non-trigger colliders; a body without any takes no part.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

// How AddForce reads its vector.
enum class ForceMode {
    Force,         // newtons: the push is divided by the mass
    Acceleration,  // world units per second squared, whatever the mass
};

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }  // kilograms
    void SetMass(float mass);
    Vec3 velocity() const;  // world units per second
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  // radians per second, about world axes
    void SetAngularVelocity(Vec3 angularVelocity);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    float drag() const { return drag_; }  // per second: share of linear speed lost, like air
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }  // per second
    void SetAngularDrag(float drag);
    // Frozen bodies never turn from contacts; SetRotation still turns them.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Spin is clamped to this (radians per second) so thrown things stay readable.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit);

    // Acts through the next physics step only, then is cleared; wakes a sleeping body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // The body's orientation; setting it turns the body in place before the next step.
    Quat rotation() const;
    void SetRotation(Quat rotation);

    // Resting bodies sleep until touched or given a velocity.
    bool IsSleeping() const;
    void WakeUp();

    bool inWorld() const { return inWorld_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Shape, mass, flags and place in the world from the current colliders and settings.
    void Refresh();
    void ApplyDamping();
    void ApplyGravity();
    void ApplyFreeze();
    bool SyncFromTransform();  // kinematic follow, or a teleport of a dynamic body
    void WriteBack();
    void Join();
    void Leave();

    float mass_ = 1;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool freezeRotation_ = false;

    static constexpr std::size_t kUsualColliders = 2;
    std::vector<Collider*> colliders_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    Vec3 shapeScale_{0};
    PhysicsWorld* world_ = nullptr;
    bool inWorld_ = false;
    std::uint64_t syncedStamp_ = 0;
};

}  // namespace engine
