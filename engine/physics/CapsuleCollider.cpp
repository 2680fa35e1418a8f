/*
 * Turns radius, height and axis into a Bullet capsule; each setter stores its value and has the
 * base class replace a shape already built.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletMath.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Reshape();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    Reshape();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 lossyScale) const {
    Vec3 s = glm::abs(lossyScale);
    int axis = static_cast<int>(direction_);
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = radius_ * across;
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 leave 1. Along Y at
    // scale (3, 1, 1), r is 1.5 and 2 - 3 clamps to 0, a sphere.
    float straight = std::max(0.0f, height_ * along - 2 * r);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace engine
