#pragma once
// Conversions between our math types and the physics library's, and the tags that say what a
// collision object in the world belongs to. Private to the physics sources.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Math.h"
#include "engine/physics/PhysicsMemory.h"

namespace engine::physics_detail {

// Every source that makes physics objects includes this, so the pool is in place before main.
inline const bool kPooledPhysicsMemory = UsePooledPhysicsMemory();

// btCollisionObject user index: what its user pointer is.
enum ObjectKind : int { kStaticCollider = 1, kTriggerCollider = 2, kBody = 3 };

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::physics_detail
