#pragma once
// Base of the collision shapes. A collider without a Rigidbody on its object is static: it is
// never pushed, and it follows its transform when something moves it. The non-trigger colliders
// of an object with a Rigidbody form that body's shape. A trigger never blocks anything, is passed
// by rays, and tells OnTriggerEnter / OnTriggerExit to the components of both objects once per
// crossing (a collider that leaves the world while overlapping tells no exit). The collider uses
// its object's layer. Sizes are in local units and follow the transform's scale.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return center_; }  // local units, offset of the shape from the pivot
    void SetCenter(Vec3 center);

    // The body this collider is part of, or null (static or trigger).
    Rigidbody* attachedRigidbody() const { return body_; }
    // Taking part in the simulation now.
    bool inWorld() const;

protected:
    // The shape at this world scale, centred on the collider's centre.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const = 0;
    // Subclasses call this after a size changed.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    btCollisionShape& shape();  // built on first use for the current scale
    bool ScaleChanged() const;
    void Join();
    void Leave();
    // Places the standalone object on the transform; true when it moved.
    bool SyncStandalone();

    bool isTrigger_ = false;
    Vec3 center_{0};
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 shapeScale_{0};
    std::unique_ptr<btCollisionObject> object_;  // standalone object (static or trigger)
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    bool inWorld_ = false;
    std::uint64_t syncedStamp_ = 0;
};

}  // namespace engine
