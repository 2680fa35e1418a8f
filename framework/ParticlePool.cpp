/*
 * Hands out particle effects from one pool per template path and takes them back. Spawn marks each
 * copy with its pool and path, then restarts its systems; the copy's LateUpdate watches them and
 * calls Despawn, which uses those marks to find the right pool again.
 */
#include "framework/ParticlePool.h"

#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace framework {

const std::vector<engine::ParticleSystem*>& PoolableParticle::Systems() const {
    // An effect's systems are fixed once its template is built; looked up each frame, they would
    // cost a walk of the effect and a list.
    if (!systemsFound_) {
        gameObject().GetComponentsInChildren<engine::ParticleSystem>(systems_, true);
        // A separate flag, since an empty list is a valid result: an effect without systems is
        // also searched only once.
        systemsFound_ = true;
    }
    return systems_;
}

void PoolableParticle::Restart() {
    for (engine::ParticleSystem* system : Systems()) {
        system->Stop(true);
        system->Play();
    }
}

// One living system keeps the whole effect out; an effect with no systems counts as finished at
// once.
bool PoolableParticle::IsAlive() const {
    for (engine::ParticleSystem* system : Systems())
        if (system->IsAlive()) return true;
    return false;
}

void PoolableParticle::LateUpdate() {
    if (IsAlive()) return;
    // A particle that was never spawned by a pool has no pool_ and is left alone.
    if (ParticlePool* pool = pool_.get()) pool->Despawn(*this);
}

void ParticlePool::Awake() { ClaimInstance(); }

PoolableParticle& ParticlePool::Spawn(const std::string& path, engine::Vec3 position, engine::Quat rotation,
                                      engine::Transform* parent) {
    auto it = pools_.find(path);
    // The template is looked up before the map entry is made, so an unknown path throws and leaves
    // pools_ unchanged.
    if (it == pools_.end())
        it = pools_.emplace(path, std::make_unique<engine::ObjectPool>(scene(), engine::Resources::Get(path), path)).first;
    engine::GameObject* copy = it->second->Spawn(parent);
    auto* particle = copy->GetComponent<PoolableParticle>();
    if (!particle) {
        // The copy goes back first, since without the component nothing would return it later.
        it->second->Despawn(copy);
        throw std::logic_error("particle pool: the template \"" + path + "\" has no PoolableParticle at its root");
    }
    particle->pool_ = this;
    particle->path_ = path;
    // Placed before Restart, so the systems start playing at the new position.
    copy->transform().SetPositionAndRotation(position, rotation);
    particle->Restart();
    return *particle;
}

bool ParticlePool::Despawn(PoolableParticle& particle) {
    auto it = pools_.find(particle.path_);
    if (it == pools_.end() || particle.pool_.get() != this) return false;
    return it->second->Despawn(&particle.gameObject());
}

int ParticlePool::CountAll(const std::string& path) const {
    auto it = pools_.find(path);
    return it == pools_.end() ? 0 : it->second->countAll();
}

int ParticlePool::CountActive(const std::string& path) const {
    auto it = pools_.find(path);
    return it == pools_.end() ? 0 : it->second->countActive();
}

}  // namespace framework
