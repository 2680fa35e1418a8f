#include "shell/ParticleSpawner.h"

#include "engine/Transform.h"

void ParticleSpawner::Spawn() { Spawn(transform().position()); }

void ParticleSpawner::Spawn(engine::Vec3 position) {
    if (particleTemplate) particleTemplate->Spawn(position, engine::Quat(1, 0, 0, 0), &transform());
}
