#pragma once
// Copies of poolable particle effects, one engine pool per template path. A spawned copy
// starts its particle systems afresh at its new place and goes back to the pool by itself
// once every one of them has finished, so an effect that loops never comes back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectPool.h"
#include "framework/Singleton.h"

namespace engine {
class ParticleSystem;
}

namespace framework {

class ParticlePool;

// On the root of a particle effect's template: the effect's lifetime in the pool.
class PoolableParticle : public engine::Component {
public:
    // Plays every particle system of the effect from an empty start.
    void Restart();
    bool IsAlive() const;

protected:
    void LateUpdate() override;

private:
    friend class ParticlePool;
    const std::vector<engine::ParticleSystem*>& Systems() const;

    engine::Weak<ParticlePool> pool_;
    std::string path_;
    mutable std::vector<engine::ParticleSystem*> systems_;
    mutable bool systemsFound_ = false;
};

class ParticlePool : public Singleton<ParticlePool> {
public:
    static constexpr const char* kObjectName = "ParticlePool";

    // A copy of the template registered under path (engine::Resources), at position with the
    // given world rotation, under parent; throws std::out_of_range naming the path when none
    // is registered, std::logic_error when the template has no PoolableParticle at its root.
    PoolableParticle& Spawn(const std::string& path, engine::Vec3 position, engine::Quat rotation, engine::Transform* parent);
    // Returns a copy to its pool; answers false for anything this pool did not hand out.
    bool Despawn(PoolableParticle& particle);

    // Copies made from path so far, out or in the pool (0 for a path never spawned).
    int CountAll(const std::string& path) const;
    int CountActive(const std::string& path) const;

protected:
    void Awake() override;

private:
    std::map<std::string, std::unique_ptr<engine::ObjectPool>> pools_;
};

}  // namespace framework
