#pragma once
// The blood of hits: "blood1", a spray of droplets that fall, and "blood2", one splat that
// spreads and fades. Both are recoloured per hit with the hit unit's team colour.
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace BloodTemplates {

engine::ParticleSystem* BuildSpray(engine::Scene& scene, engine::Transform* parent);
engine::ParticleSystem* BuildSplat(engine::Scene& scene, engine::Transform* parent);

}  // namespace BloodTemplates
