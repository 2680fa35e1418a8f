#pragma once
// Copies of one particle effect template, reused: each spawned copy plays from the start and goes
// back to the pool by itself once every particle system on it has finished.
#include <memory>

#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"

namespace framework {

class ParticlePool {
public:
    ParticlePool(engine::Scene& scene, engine::Builder particleTemplate);

    // A copy at a world position and rotation under parent (null: the scene's root), playing.
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation, engine::Transform* parent);
    int activeCount() const { return pool_->countActive(); }

private:
    std::shared_ptr<engine::ObjectPool> pool_;
};

}  // namespace framework
