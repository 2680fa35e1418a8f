/*
 * Spawns m_particleTemplate through the particle pool, whose instance must exist before the first
 * call; without a position, this object's own is used.
 */
#include "shell/ParticleSpawner.h"

#include "engine/GameObject.h"
#include "framework/ParticlePool.h"

framework::PoolableParticle& ParticleSpawner::Spawn() { return Spawn(transform().position()); }

framework::PoolableParticle& ParticleSpawner::Spawn(engine::Vec3 position) {
    return framework::ParticlePool::Instance()->Spawn(m_particleTemplate, position, engine::Quat(1, 0, 0, 0), &transform());
}
