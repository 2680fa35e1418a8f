/*
 * Keeps a Bullet world in line with the scene's transforms, casts rays through it and turns its
 * contacts into trigger calls. Colliders and bodies are listed through Add and Remove, and the
 * user index and pointer on each collision object lead from the library's results back to them.
 * FixedStep reads moved transforms in, simulates, writes the bodies back and then compares the
 * trigger pairs found now with those of the step before. Raycast reads the transforms in as well,
 * so it also sees moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

// Order matters: the world takes pointers to the members above it, so it is built last and
// destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// The collider behind one side of a contact: a standalone object is one collider; a body's
// compound names its child by index, and a body of one collider carries that collider's shape.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kStaticCollider:
        case kTriggerCollider: return static_cast<Collider*>(object->getUserPointer());
        case kBody: {
            const btCollisionShape* shape = object->getCollisionShape();
            if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
            auto* compound = static_cast<const btCompoundShape*>(shape);
            int n = compound->getNumChildShapes();
            if (n == 0) return nullptr;
            // A ray that reports no child arrives here with -1; it is credited to the first child
            // rather than to nobody.
            if (childIndex < 0 || childIndex >= n) childIndex = 0;
            return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
        }
        default: return nullptr;
    }
}

// The user index must be read before the pointer is cast, as it alone tells a Collider from a
// Rigidbody. Objects without one of our tags give null, which the ray filter takes as not
// hittable.
GameObject* OwnerOf(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        case kStaticCollider:
        case kTriggerCollider: return &static_cast<Collider*>(object->getUserPointer())->gameObject();
        case kBody: return &static_cast<Rigidbody*>(object->getUserPointer())->gameObject();
        default: return nullptr;
    }
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t layers, bool withTriggers)
        : ClosestRayResultCallback(from, to), layerMask(layers), hitTriggers(withTriggers) {
        // Exact hits on boxes; the ray's own group must pass every object's mask.
        m_flags |= btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kTriggerCollider && !hitTriggers) return false;
        GameObject* owner = OwnerOf(object);
        // A layer outside 0..31 has no bit in the mask, and shifting by it would be undefined, so
        // such an object is passed by.
        if (!owner || owner->layer < 0 || owner->layer > 31) return false;
        return (layerMask >> owner->layer) & 1u;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape the library reports the child's index in the triangle field.
        // Results come in only when nearer than the last, so the index kept at the end belongs to
        // the closest hit.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    std::uint32_t layerMask;
    bool hitTriggers;
    int childIndex = -1;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(&scene), bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, -9.81f, 0));
    scene.AddSystem(this);
    // Components enabled before this world existed are brought in here, bodies ahead of colliders.
    for (Rigidbody* rb : scene.FindObjectsOfType<Rigidbody>())
        if (rb->enabled()) rb->Join();
    for (Collider* c : scene.FindObjectsOfType<Collider>())
        if (c->enabled()) c->Join();
}

// The loops end only because Leave takes the component off its list. Both run while bullet_ is
// still alive, since leaving has to reach into it.
PhysicsWorld::~PhysicsWorld() {
    while (!bodies_.empty()) bodies_.back()->Leave();
    while (!colliders_.empty()) colliders_.back()->Leave();
    scene_->RemoveSystem(this);
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const { return bullet_->world; }

Vec3 PhysicsWorld::gravity() const { return FromBt(bullet_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    bullet_->world.setGravity(ToBt(gravity));
    // The library keeps gravity per body, so a new world value has to be passed on to each listed
    // body too.
    for (Rigidbody* rb : bodies_) rb->ApplyGravity();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.inWorld_) return;
    // The object is made on the first join and kept when the collider leaves; shape, flags and tag
    // are set again on every join, so changes made in between take effect.
    if (!collider.object_) {
        collider.object_ = std::make_unique<btCollisionObject>();
        collider.object_->setUserPointer(&collider);
    }
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(&collider.shape());
    bool trigger = collider.isTrigger();
    object.setUserIndex(trigger ? kTriggerCollider : kStaticCollider);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Triggers stay awake so that they keep seeing what stands in them.
    object.forceActivationState(trigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // A stamp that cannot match the current one, so the sync below does not take the transform for
    // unchanged. The object must be in place before it is added, because adding computes its
    // bounds.
    collider.syncedStamp_ = collider.transform().changeStamp() - 1;
    collider.SyncStandalone();
    // The library pairs two objects only when each one's group is in the other's mask. Static
    // colliders leave out their own group and so never pair with each other, while a trigger pairs
    // with static colliders, bodies and other triggers.
    int group = trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
    int mask = trigger ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    bullet_->world.addCollisionObject(&object, group, mask);
    collider.inWorld_ = true;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.inWorld_) return;
    bullet_->world.removeCollisionObject(collider.object_.get());
    collider.inWorld_ = false;
    std::erase(colliders_, &collider);
    // Forgetting the pairs also means that a collider which joins again while still overlapping is
    // told a new enter.
    DropPairsOf(collider);
}

// Only lists the body for syncing and gravity; adding it twice has no further effect.
void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Reserve(int objects) {
    const auto n = static_cast<std::size_t>(std::max(0, objects));
    bodies_.reserve(n);
    colliders_.reserve(n);
    // Only the objects still to come need warming: with 200 bodies and 100 colliders present,
    // Reserve(1000) warms for 700.
    WarmBodies(objects - bodyCount() - colliderCount());
}

// Bodies joining the world and touching the ground take library blocks: a broadphase proxy and
// tree node, a slot in the world's list, a compound child and its node, a shape, a contact
// manifold, and room in the solver's and the island manager's arrays. That many stand-ins resting
// on a floor of their own, in a scratch world that shares our dispatcher and solver, step once
// and go: every block they took waits in the pool, every array keeps its room.
void PhysicsWorld::WarmBodies(int bodies) {
    // The largest count warmed so far is remembered, so asking again for as many or fewer costs
    // nothing.
    if (bodies <= warmed_) return;
    const auto n = static_cast<std::size_t>(bodies);
    btDbvtBroadphase scratchBroadphase;
    btDiscreteDynamicsWorld scratch(&bullet_->dispatcher, &scratchBroadphase, &bullet_->solver, &bullet_->configuration);
    const float spacing = 2.0f;
    const float side = spacing * static_cast<float>(n);
    btBoxShape floorShape(btVector3(side, 0.5f, spacing));
    btRigidBody floor(0.0f, nullptr, &floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(side * 0.5f, -0.5f, 0)));
    scratch.addRigidBody(&floor);

    // Declared in this order so that the bodies are destroyed before the compounds they point to,
    // and the compounds before their boxes.
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> standIns;
    boxes.reserve(n);
    compounds.reserve(n);
    standIns.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        boxes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        compounds.push_back(std::make_unique<btCompoundShape>());
        compounds.back()->addChildShape(btTransform::getIdentity(), boxes.back().get());
        btVector3 inertia;
        compounds.back()->calculateLocalInertia(1.0f, inertia);
        standIns.push_back(std::make_unique<btRigidBody>(1.0f, nullptr, compounds.back().get(), inertia));
        const btVector3 resting(static_cast<float>(i) * spacing, 0.45f, 0);  // just inside the floor: one contact each
        standIns.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), resting));
        // The body's own slot in our world's list, taken and given back.
        bullet_->world.addRigidBody(standIns.back().get());
        bullet_->world.removeRigidBody(standIns.back().get());
        scratch.addRigidBody(standIns.back().get());
    }
    // With zero substeps the library runs exactly one step of the given length.
    scratch.stepSimulation(1.0f / 60.0f, 0);
    // Our world's island manager is sized by a pass over the scratch world; it keeps no state
    // between steps.
    struct NoIslands final : btSimulationIslandManager::IslandCallback {
        // Nothing is solved here; the pass is run only for the arrays it grows.
        void processIsland(btCollisionObject**, int, btPersistentManifold**, int, int) override {}
    } noIslands;
    btSimulationIslandManager& islands = *bullet_->world.getSimulationIslandManager();
    islands.updateActivationState(&scratch, &bullet_->dispatcher);
    islands.storeIslandActivationState(&scratch);
    islands.buildAndProcessIslands(&bullet_->dispatcher, &scratch, &noIslands);
    for (auto& body : standIns) scratch.removeRigidBody(body.get());
    scratch.removeRigidBody(&floor);
    warmed_ = bodies;
}

void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::DropPairsOf(const Collider& collider) {
    std::erase_if(overlaps_, [&](const TriggerPair& p) { return p.a == &collider || p.b == &collider; });
}

// A pair caches the collision algorithm chosen for its two shape types, and its contacts. Clearing
// these makes the next step choose again for the new shape; the bounds are then refreshed to its
// size.
void PhysicsWorld::ShapeChanged(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &bullet_->dispatcher);
    bullet_->world.updateSingleAabb(&object);
}

void PhysicsWorld::SyncFromTransforms() {
    for (Collider* c : colliders_)
        if (c->SyncStandalone()) bullet_->world.updateSingleAabb(c->object_.get());
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
}

void PhysicsWorld::WriteBackBodies() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->WriteBack();
}

// The order matters: game moves go in before the step, and results are written back before
// triggers are told, so handlers see transforms of this step.
void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    SyncFromTransforms();
    // The scene already steps at a fixed rate: one simulation step per call.
    bullet_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    WriteBackBodies();
    UpdateTriggers();
}

void PhysicsWorld::UpdateTriggers() {
    current_.clear();
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->getUserIndex() != kTriggerCollider && o1->getUserIndex() != kTriggerCollider) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            // Manifolds also hold points that are merely close. A gap of 0.01 is no overlap; only
            // a negative distance, real penetration, counts.
            if (point.getDistance() >= 0) continue;
            Collider* a = ColliderOf(o0, point.m_index0);
            Collider* b = ColliderOf(o1, point.m_index1);
            if (!a || !b || a == b) continue;
            // Ordering by address gives a pair one form whichever side the library lists first,
            // which the sort and the comparison below depend on.
            if (b < a) std::swap(a, b);
            current_.push_back({a, b});
        }
    }
    auto less = [](const TriggerPair& x, const TriggerPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    std::sort(current_.begin(), current_.end(), less);
    // Several contact points between the same two colliders each added the pair; one is left.
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

    events_.clear();
    auto was = overlaps_.begin();
    auto now = current_.begin();
    // Walks both sorted lists together. If the last step had pairs P and Q and this one has Q and
    // R, P becomes an exit, R an enter, and Q, found in both, tells nothing.
    while (was != overlaps_.end() || now != current_.end()) {
        if (now == current_.end() || (was != overlaps_.end() && less(*was, *now))) {
            events_.push_back({was->a, was->b, false});
            ++was;
        } else if (was == overlaps_.end() || less(*now, *was)) {
            events_.push_back({now->a, now->b, true});
            ++now;
        } else {
            ++was;
            ++now;
        }
    }
    // The new list stays sorted for the next comparison, and dropping pairs keeps that order. The
    // old buffer is cleared and refilled next time.
    overlaps_.swap(current_);

    // Told after the bookkeeping, so a handler may switch colliders on or off.
    for (TriggerEvent& e : events_) {
        // Looked up event by event, as a handler called for an earlier one may have done away with
        // a collider.
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        auto tell = [&](Collider& self, Collider& other) {
            const auto& components = self.gameObject().components();
            // Goes by index and reads the size each turn, so a handler that adds a component to
            // this object does not break the walk.
            for (std::size_t i = 0; i < components.size(); ++i) {
                Component* c = components[i].get();
                // Asked right before each call, so a component switched off by an earlier handler
                // is not told.
                if (!c->isActiveAndEnabled()) continue;
                if (e.enter) c->OnTriggerEnter(other);
                else c->OnTriggerExit(other);
            }
        };
        if (!a->isTrigger()) std::swap(a, b);  // the trigger's side hears first
        tell(*a, *b);
        // When both colliders sit on one object, its components have just been told and must not
        // hear the same crossing twice.
        if (&a->gameObject() != &b->gameObject()) tell(*b, *a);
    }
    events_.clear();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    float length = glm::length(ray.direction);
    // Without a length there is no direction to follow. The negated comparison also turns away a
    // maxDistance that is not a number.
    if (length <= 0 || !(maxDistance > 0)) return std::nullopt;
    SyncFromTransforms();
    Vec3 direction = ray.direction / length;
    float range = maxDistance;
    if (!std::isfinite(range)) {
        // As far as the farthest collider: a finite ray keeps the hit fraction precise.
        btVector3 lo, hi;
        bullet_->broadphase.getBroadphaseAabb(lo, hi);
        // On each axis, the distance to whichever bound is farther. From the origin with bounds of
        // -10 to 30 on every axis this is 30, 30, 30, so the range becomes about 52 plus 1, past
        // every collider whichever way the ray points.
        Vec3 far = glm::max(glm::abs(FromBt(lo) - ray.origin), glm::abs(FromBt(hi) - ray.origin));
        range = glm::length(far) + 1.0f;
    }
    btVector3 from = ToBt(ray.origin);
    btVector3 to = ToBt(ray.origin + direction * range);
    RayCallback callback(from, to, layerMask, triggers == QueryTriggers::Collide);
    bullet_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = FromBt(callback.m_hitPointWorld);
    Vec3 normal = FromBt(callback.m_hitNormalWorld);
    float n = glm::length(normal);
    // A normal of zero length cannot be scaled to one, so the reversed ray direction stands in and
    // the result stays a unit vector.
    hit.normal = n > 0 ? normal / n : -direction;
    // The fraction is of the cast range, not of maxDistance: 0.25 of a range of 40 is 10 world
    // units.
    hit.distance = callback.m_closestHitFraction * range;
    hit.collider = ColliderOf(callback.m_collisionObject, callback.childIndex);
    hit.gameObject = OwnerOf(callback.m_collisionObject);
    return hit;
}

}  // namespace engine
