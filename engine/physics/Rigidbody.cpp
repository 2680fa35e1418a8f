/*
 * Joins the non-trigger colliders of one object into a single Bullet body and keeps that body and
 * the transform in step. Join and Leave attach it to the world and take colliders over or hand
 * them back. Changes of colliders, mass or kinematic state go through Refresh, which takes the
 * body out, rebuilds it and puts it back. Before a step SyncFromTransform copies outside moves
 * into Bullet, and afterwards WriteBack copies the simulated pose out. Both record the transform's
 * change stamp, so the body's own writes are not mistaken for outside moves.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {
// Drag in "share lost per second" form, as the library's damping factor per second.
float DampingOf(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }
}  // namespace

// A pooled body made in advance joins the world at its first spawn without allocating.
Rigidbody::Rigidbody() { colliders_.reserve(kUsualColliders); }

Rigidbody::~Rigidbody() {
    Leave();
    // Leave does nothing when no world was joined, yet colliders may already have attached
    // themselves, so their back pointers are cleared here.
    for (Collider* c : colliders_) c->body_ = nullptr;
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean immovable, so 0 or less becomes 1e-6.
    mass_ = std::max(mass, 1e-6f);
    Refresh();
}

Vec3 Rigidbody::velocity() const { return inWorld_ ? FromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    velocity_ = velocity;
    if (inWorld_ && !isKinematic_) {
        body_->setLinearVelocity(ToBt(velocity));
        body_->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const { return inWorld_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    float length = glm::length(angularVelocity);
    // Shortens the vector but keeps its axis: length 10 under a limit of 7 is scaled by 0.7.
    if (length > maxAngularVelocity_) angularVelocity *= maxAngularVelocity_ / length;
    angularVelocity_ = angularVelocity;
    if (inWorld_ && !isKinematic_) {
        body_->setAngularVelocity(ToBt(angularVelocity));
        body_->activate(true);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplyGravity();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Refresh();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    ApplyFreeze();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!inWorld_ || isKinematic_) return;
    // Bullet divides the force by the mass, so an acceleration of 5 on mass 2 goes in as force 10.
    if (mode == ForceMode::Acceleration) force *= mass_;
    body_->applyCentralForce(ToBt(force));
    body_->activate(true);
}

Quat Rigidbody::rotation() const { return inWorld_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation(); }

void Rigidbody::SetRotation(Quat rotation) {
    if (!inWorld_) {
        transform().SetRotation(rotation);
        return;
    }
    btTransform pose = body_->getWorldTransform();
    pose.setRotation(ToBt(rotation));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
    maxAngularVelocity_ = std::max(0.0f, limit);
    SetAngularVelocity(angularVelocity());
}

bool Rigidbody::IsSleeping() const { return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (inWorld_) body_->activate(true);
}

void Rigidbody::OnEnable() { Join(); }
void Rigidbody::OnDisable() { Leave(); }

void Rigidbody::Join() {
    if (world_) return;
    PhysicsWorld* world = PhysicsWorld::Of(scene());
    if (!world) return;
    world_ = world;
    world_->Add(*this);
    // Colliders that stood alone until now become part of the body.
    for (const auto& component : gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        // Colliders that are not standing in the world yet are left out; their own Join adds them
        // through AddCollider.
        if (!c || c->isTrigger() || c->body_ || !c->inWorld_) continue;
        world_->Remove(*c);
        c->body_ = this;
        colliders_.push_back(c);
    }
    Refresh();
}

void Rigidbody::Leave() {
    if (!world_) return;
    if (inWorld_) {
        world_->bullet().removeRigidBody(body_.get());
        inWorld_ = false;
    }
    // A pooled object comes back at rest.
    velocity_ = Vec3(0);
    angularVelocity_ = Vec3(0);
    // With only the body switched off, its colliders stay as static ones; when the whole object
    // goes they leave on their own.
    bool objectStays = gameObject().activeInHierarchy() && !gameObject().destroyPending();
    std::vector<Collider*> colliders;
    colliders.swap(colliders_);
    for (Collider* c : colliders) {
        c->body_ = nullptr;
        world_->DropPairsOf(*c);
        if (objectStays && c->world_) world_->Add(*c);
    }
    colliders.clear();
    colliders.swap(colliders_);  // keeps the capacity for the next life
    // The child shapes belong to the colliders, so the compound must not hold on to them after the
    // split.
    if (compound_)
        while (int n = compound_->getNumChildShapes()) compound_->removeChildShapeByIndex(n - 1);
    world_->Remove(*this);
    world_ = nullptr;
}

// A collider may attach before the body has joined a world; Refresh then stops early and the
// body's own Join finishes the work.
void Rigidbody::AddCollider(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
    collider.body_ = this;
    Refresh();
}

void Rigidbody::RemoveCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.body_ = nullptr;
    if (world_) world_->DropPairsOf(collider);
    Refresh();
}

void Rigidbody::Refresh() {
    if (!compound_) compound_ = std::make_unique<btCompoundShape>();
    while (int n = compound_->getNumChildShapes()) compound_->removeChildShapeByIndex(n - 1);
    if (inWorld_) {
        // The velocities are saved so that a rebuild in mid-flight does not stop the body.
        velocity_ = FromBt(body_->getLinearVelocity());
        angularVelocity_ = FromBt(body_->getAngularVelocity());
        world_->bullet().removeRigidBody(body_.get());
        inWorld_ = false;
    }
    shapeScale_ = transform().lossyScale();
    for (Collider* c : colliders_) {
        // This has to run before the offset is worked out, because it updates the collider's
        // shapeScale_. A centre of (0, 1, 0) at scale (1, 2, 1) puts the child at (0, 2, 0).
        btCollisionShape& shape = c->shape();
        compound_->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(c->center() * c->shapeScale_)), &shape);
    }
    // A body without colliders stays out of the simulation and so does not fall.
    if (!world_ || colliders_.empty() || !isActiveAndEnabled()) return;

    // One collider on the body's origin goes in as it is: the collision algorithms of a compound
    // allocate for every new contact pair, and a thrown coin makes new pairs all the time.
    btCollisionShape* shape = compound_.get();
    if (colliders_.size() == 1 && colliders_[0]->center() == Vec3(0)) shape = compound_->getChildShape(0);
    float mass = isKinematic_ ? 0.0f : mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    if (!body_) {
        body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body_->setUserPointer(this);
        body_->setUserIndex(kBody);
    }
    body_->setCollisionShape(shape);
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
    // setMassProps marks a mass of 0 as static, so the flags are sorted out after it: a kinematic
    // body must be kinematic but not static.
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0);

    const Transform& t = transform();
    btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    body_->setLinearVelocity(isKinematic_ ? btVector3(0, 0, 0) : ToBt(velocity_));
    body_->setAngularVelocity(isKinematic_ ? btVector3(0, 0, 0) : ToBt(angularVelocity_));
    body_->setInterpolationLinearVelocity(body_->getLinearVelocity());
    body_->setInterpolationAngularVelocity(body_->getAngularVelocity());
    syncedStamp_ = t.changeStamp();

    int group = isKinematic_ ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    // Kinematic bodies are not paired with statics or each other, as neither side could be pushed;
    // they still meet triggers and dynamic bodies.
    int mask = isKinematic_ ? btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::KinematicFilter | btBroadphaseProxy::StaticFilter)
                            : btBroadphaseProxy::AllFilter;
    world_->bullet().addRigidBody(body_.get(), group, mask);
    inWorld_ = true;
    // addRigidBody gives a dynamic body the world's gravity unless its flag forbids it, so
    // ApplyGravity has to come afterwards to clear it on a new body with gravity off.
    ApplyDamping();
    ApplyGravity();
    ApplyFreeze();
}

void Rigidbody::ApplyDamping() {
    // Bullet keeps a share of (1 - damping)^dt of the speed, so drag 1 gives damping 0.632 and
    // leaves about 37% after one second.
    if (body_) body_->setDamping(DampingOf(drag_), DampingOf(angularDrag_));
}

void Rigidbody::ApplyGravity() {
    if (!body_ || !world_) return;
    int flags = body_->getFlags();
    body_->setFlags(useGravity_ ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(useGravity_ ? world_->bullet().getGravity() : btVector3(0, 0, 0));
    if (inWorld_) body_->activate(true);
}

void Rigidbody::ApplyFreeze() {
    if (!body_) return;
    body_->setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
    // The zero factor stops new spin; what the body already has must be cleared by hand.
    if (freezeRotation_) body_->setAngularVelocity(btVector3(0, 0, 0));
}

bool Rigidbody::SyncFromTransform() {
    if (!inWorld_) return false;
    const Transform& t = transform();
    if (t.changeStamp() == syncedStamp_) return false;
    if (t.lossyScale() != shapeScale_) {
        Refresh();
        return true;
    }
    syncedStamp_ = t.changeStamp();
    btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    body_->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose here, because Bullet derives its velocity
    // from the difference between the two poses: a move of 0.1 units over a 0.02 s step acts on
    // what it touches as 5 units per second.
    if (!isKinematic_) {
        // Moved by hand: a teleport that keeps the velocity.
        body_->setInterpolationWorldTransform(pose);
        body_->activate(true);
    }
    world_->bullet().updateSingleAabb(body_.get());
    return true;
}

void Rigidbody::WriteBack() {
    if (!inWorld_ || isKinematic_ || !body_->isActive()) return;
    btVector3 spin = body_->getAngularVelocity();
    float length = spin.length();
    if (length > maxAngularVelocity_) body_->setAngularVelocity(spin * (maxAngularVelocity_ / length));
    const btTransform& pose = body_->getWorldTransform();
    Transform& t = transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Without the new stamp the next sync would take this write for a teleport and wake the body,
    // so it could not fall asleep.
    syncedStamp_ = t.changeStamp();
}

}  // namespace engine
