/*
 * Turns a local radius and the object's scale into a Bullet sphere.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletMath.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 lossyScale) const {
    // Mirrored axes count by their size: radius 0.5 under scale (1, -3, 2) gives 1.5.
    Vec3 s = glm::abs(lossyScale);
    return std::make_unique<btSphereShape>(radius_ * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace engine
