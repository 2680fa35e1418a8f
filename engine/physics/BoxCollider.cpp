#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 lossyScale) const {
    Vec3 half = glm::abs(size_ * lossyScale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
    // The margin lies inside the box; keep it below the thinnest half edge so the box keeps its size.
    float thinnest = std::min(half.x, std::min(half.y, half.z));
    shape->setMargin(std::min(shape->getMargin(), thinnest * 0.5f));
    return shape;
}

}  // namespace engine
