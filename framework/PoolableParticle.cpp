/*
 * Gathers the copy's particle systems anew on each late update and despawns the copy once none is
 * alive, provided its pool still exists.
 */
#include "framework/PoolableParticle.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace framework {

void PoolableParticle::LateUpdate() {
    systems_.clear();
    gameObject().GetComponentsInChildren<engine::ParticleSystem>(systems_);
    for (engine::ParticleSystem* system : systems_)
        if (system->IsAlive()) return;
    if (auto owner = pool.lock()) owner->Despawn(&gameObject());
}

}  // namespace framework
