#pragma once
// An axis-aligned box in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }  // local units, full edge lengths
    void SetSize(Vec3 size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 lossyScale) const override;

private:
    Vec3 size_{1};
};

}  // namespace engine
