#pragma once
// Bursts a pooled particle effect at this object (or at a given world point), unrotated, as a
// child of this object.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/ParticlePool.h"

class ParticleSpawner : public engine::Component {
public:
    std::shared_ptr<framework::ParticlePool> particleTemplate;  // the effect's pool

    void Spawn();
    void Spawn(engine::Vec3 position);
};
