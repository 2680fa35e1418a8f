/*
 * Keeps a collider in one of two places: inside an enabled Rigidbody on its object, or as a
 * standalone collision object in the PhysicsWorld. Join picks the place and Leave undoes it, so a
 * change of trigger state goes through both. The Bullet shape is built on demand for the current
 * scale and replaced when size or scale changes. A change stamp tells SyncStandalone whether the
 * transform has moved.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

Collider::Collider() = default;
Collider::~Collider() { Leave(); }

bool Collider::inWorld() const { return inWorld_ || (body_ && body_->inWorld()); }

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    bool joined = world_ != nullptr;
    Leave();
    isTrigger_ = trigger;
    if (joined) Join();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    if (body_) {
        body_->Refresh();
    } else if (inWorld_) {
        syncedStamp_ = transform().changeStamp() - 1;  // placed again at the next sync
        if (SyncStandalone()) world_->bullet().updateSingleAabb(object_.get());
    }
}

bool Collider::ScaleChanged() const { return transform().lossyScale() != shapeScale_; }

btCollisionShape& Collider::shape() {
    if (!shape_ || ScaleChanged()) {
        shapeScale_ = transform().lossyScale();
        shape_ = MakeShape(shapeScale_);
        shape_->setUserPointer(this);
    }
    return *shape_;
}

void Collider::Reshape() {
    if (!shape_) return;  // built when it is first needed
    // The body or object still points at the old shape until the calls below replace it, so it is
    // kept alive to the end of this method.
    std::unique_ptr<btCollisionShape> old = std::move(shape_);
    if (body_) {
        body_->Refresh();
    } else if (object_) {
        object_->setCollisionShape(&shape());
        if (inWorld_) world_->ShapeChanged(*object_);
    }
}

void Collider::OnEnable() { Join(); }
void Collider::OnDisable() { Leave(); }

void Collider::Join() {
    if (world_) return;
    PhysicsWorld* world = PhysicsWorld::Of(scene());
    if (!world) return;
    world_ = world;
    Rigidbody* rb = isTrigger_ ? nullptr : gameObject().GetComponent<Rigidbody>();
    if (rb && rb->enabled()) {
        rb->AddCollider(*this);
    } else {
        world_->Add(*this);
    }
}

void Collider::Leave() {
    if (!world_) return;
    if (body_) {
        body_->RemoveCollider(*this);
    } else if (inWorld_) {
        world_->Remove(*this);
    }
    world_ = nullptr;
}

bool Collider::SyncStandalone() {
    const Transform& t = transform();
    if (t.changeStamp() == syncedStamp_) return false;
    syncedStamp_ = t.changeStamp();
    // This comes first because shape() also updates shapeScale_, which scales the centre below: a
    // centre of (0, 1, 0) at scale 2 lands 2 units along the rotated Y axis.
    if (ScaleChanged()) {
        object_->setCollisionShape(&shape());
        if (inWorld_) world_->ShapeChanged(*object_);
    }
    Quat rotation = t.rotation();
    Vec3 origin = t.position() + rotation * (center_ * shapeScale_);
    object_->setWorldTransform(btTransform(ToBt(rotation), ToBt(origin)));
    return true;
}

}  // namespace engine
