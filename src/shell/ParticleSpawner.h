#pragma once
// Plays a poolable particle effect from the framework's particle pool, here or at a given
// world point, as a child of this object with no rotation of its own in the world; the copy
// returns to the pool when the effect is over.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace framework {
class PoolableParticle;
}

class ParticleSpawner : public engine::Component {
public:
    std::string m_particleTemplate;  // resource path of the effect's template

    framework::PoolableParticle& Spawn();
    framework::PoolableParticle& Spawn(engine::Vec3 position);
};
