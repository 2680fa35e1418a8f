#include "framework/ParticlePool.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/PoolableParticle.h"

namespace framework {

ParticlePool::ParticlePool(engine::Scene& scene, engine::Builder particleTemplate)
    : pool_(std::make_shared<engine::ObjectPool>(scene, std::move(particleTemplate), "Particle Pool")) {}

engine::GameObject* ParticlePool::Spawn(engine::Vec3 position, engine::Quat rotation, engine::Transform* parent) {
    engine::GameObject* copy = pool_->Spawn(parent);
    if (!copy) return nullptr;
    copy->transform().SetPositionAndRotation(position, rotation);
    auto* poolable = copy->GetComponent<PoolableParticle>();
    if (!poolable) poolable = copy->AddComponent<PoolableParticle>();
    poolable->pool = pool_;
    std::vector<engine::ParticleSystem*> systems;
    copy->GetComponentsInChildren<engine::ParticleSystem>(systems);
    for (engine::ParticleSystem* system : systems) {
        system->Stop(true);
        system->Play();
    }
    return copy;
}

}  // namespace framework
