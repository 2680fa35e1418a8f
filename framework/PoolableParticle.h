#pragma once
// Put on each copy of a pooled particle effect: when the copy's particle systems have all gone
// quiet it despawns the copy.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"

namespace engine {
class ParticleSystem;
}

namespace framework {

class PoolableParticle : public engine::Component {
public:
    std::weak_ptr<engine::ObjectPool> pool;

protected:
    void LateUpdate() override;

private:
    std::vector<engine::ParticleSystem*> systems_;  // scratch, kept for its capacity
};

}  // namespace framework
