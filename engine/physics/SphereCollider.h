#pragma once
// A sphere; a non-uniform scale takes its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }  // local units
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
