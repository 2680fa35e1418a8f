#pragma once
// The battle scene's units and combat wiring: the unit templates and skins by resource path,
// the keyed pools (bullets, coins, one skin pool per soldier type), the unit registry with one
// unit pool per soldier type and both bases, the blood particle systems, and the coin flights'
// UI lerper on its own canvas. Everything is built under one object that is switched on last,
// so every manager's set-up sees its authored lists complete.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class Building;
class PoolManager;
class UILerper;
class UnitManager;
namespace Internal::Managers::Particle {
class ParticleManager;
}

struct UnitsRigSettings {
    engine::Vec3 playerBase{0, 0, -10};  // world position of the player's base
    engine::Vec3 enemyBase{0, 0, 10};    // world position of the enemy's base
    int soldierPreload = 4;              // copies of each soldier type (and of its skin) made in advance
    int bulletPreload = 32;
    int coinPreload = 10;
};

struct UnitsRig {
    engine::GameObject* root = nullptr;
    UnitManager* units = nullptr;
    PoolManager* pools = nullptr;
    Internal::Managers::Particle::ParticleManager* particles = nullptr;
    UILerper* lerper = nullptr;
};

// The templates as resources: "Units/SOLDIER_BASIC" .. "Units/SOLDIER_TANK", "Skins/<type>",
// "Units/Bullet", "Units/Coin", "UI/Flying Icon" and "Broken Text". Registering again replaces them.
void RegisterUnitTemplates();

// uiCamera draws the coin flights' canvas (null: a screen overlay).
UnitsRig BuildUnitsRig(engine::Scene& scene, engine::Transform* parent, engine::Camera* uiCamera, const UnitsRigSettings& settings = {});
