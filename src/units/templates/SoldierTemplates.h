#pragma once
// The unit templates of the soldier types: a Soldier with its navigation agent, a health bar
// above it and two points that bullets aim at (chest and head). The skin is not part of the
// template: SetUnitType spawns it from the keyed pool of the type.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "data/UnitType.h"

namespace SoldierTemplates {

// Soldier types only; other types throw std::invalid_argument.
engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent, UnitType type);

}  // namespace SoldierTemplates
