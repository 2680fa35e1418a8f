#pragma once
// The visual rigs of the soldier types, one readable model each: a rifleman (capsule body, head,
// rifle), a bulkier heavy with a pack and a big gun, a bazooka with a tube on the shoulder, a
// sniper with a long barrel and scope, and a tank (hull, tracks, turret, cannon). Each model is
// one renderer with three material slots: 0 the team colour ("_BaseColor" through
// MPB_UNIT_SKIN), 1 skin or turret, 2 gear; all three flash on a hit. Models are authored at
// twice their size in play, since units show their skins at half scale.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "data/UnitType.h"

namespace SkinTemplates {

inline constexpr int kTeamSlot = 0;

// A skin of a soldier type (SOLDIER_BASIC .. SOLDIER_TANK); other types throw std::invalid_argument.
engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent, UnitType type);

}  // namespace SkinTemplates
