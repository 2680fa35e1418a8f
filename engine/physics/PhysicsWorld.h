#pragma once
// The rigid-body world of one scene: owns the simulation, steps it once per fixed step, keeps
// colliders on their transforms, writes moving bodies back to theirs and tells trigger crossings.
// Colliders and bodies join it when they are enabled on an active object and leave when they are
// disabled, deactivated or destroyed. Colliders made before the world are adopted when it is
// made. Destroy the world before its scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world that scene steps, or null.
    static PhysicsWorld* Of(const Scene& scene);

    Scene& scene() const { return *scene_; }
    Vec3 gravity() const;  // world units per second squared; (0, -9.81, 0) at start
    void SetGravity(Vec3 gravity);

    void FixedStep(float fixedDeltaTime) override;

    // See Physics::Raycast. Colliders moved since the last step are placed first.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                      QueryTriggers triggers);

    // Room for this many bodies and standalone colliders, so joining the world allocates nothing:
    // our lists, and the library's blocks for each body beyond those in the world now (made and
    // given back once, they wait in the pool of physics memory).
    void Reserve(int objects);

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    btDiscreteDynamicsWorld& bullet() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Bullet;
    struct TriggerPair {
        Collider* a;
        Collider* b;
        bool operator==(const TriggerPair&) const = default;
    };
    struct TriggerEvent {
        Weak<Collider> a;
        Weak<Collider> b;
        bool enter;
    };

    void Add(Collider& collider);      // a standalone collision object (static or trigger)
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void SyncFromTransforms();
    void WriteBackBodies();
    void UpdateTriggers();
    void DropPairsOf(const Collider& collider);
    // A standalone object got a new shape: contacts cached for the old one are dropped.
    void ShapeChanged(btCollisionObject& object);
    void WarmBodies(int bodies);

    Scene* scene_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;   // standalone objects in the world
    std::vector<Rigidbody*> bodies_;     // rigid bodies in the world
    int warmed_ = 0;                     // bodies' worth of library blocks made in advance
    std::vector<TriggerPair> overlaps_;  // trigger pairs overlapping after the last step, sorted
    std::vector<TriggerPair> current_;   // scratch for the step being told
    std::vector<TriggerEvent> events_;
};

}  // namespace engine
