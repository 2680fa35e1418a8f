#pragma once
// A capsule along one local axis; height is the full length, caps included (never below 2 radii).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return radius_; }  // local units
    float height() const { return height_; }  // local units, end to end
    Axis direction() const { return direction_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
