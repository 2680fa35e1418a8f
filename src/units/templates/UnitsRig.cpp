/*
 * Builds the objects that a battle takes its soldiers, bullets, coins and effects from.
 * BuildUnitsRig registers the templates first, because the pools and the registry look them up by
 * path while they are being built. One helper after another then fills the managers' lists, and
 * the last makes the canvas for coin flights. A soldier type runs through all of it: its name
 * forms both resource paths, the key of its skin pool and the display name of its unit pool.
 */
#include "units/templates/UnitsRig.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "units/Building.h"
#include "units/ParticleManager.h"
#include "units/PoolManager.h"
#include "units/UnitManager.h"
#include "units/feedback/UILerper.h"
#include "units/templates/BaseTemplates.h"
#include "units/templates/BloodTemplates.h"
#include "units/templates/BrokenTextTemplate.h"
#include "units/templates/BulletTemplate.h"
#include "units/templates/CoinTemplate.h"
#include "units/templates/FlyingIconTemplate.h"
#include "units/templates/SkinTemplates.h"
#include "units/templates/SoldierTemplates.h"

using Internal::Managers::Particle::ParticleManager;

namespace {

// Drives the registration, the skin pools and the unit pools alike. A type added here must be
// accepted by both SoldierTemplates::Build and SkinTemplates::Build, which throw for types they
// don't know.
constexpr std::array<UnitType, 5> kSoldierTypes = {UnitType::SOLDIER_BASIC, UnitType::SOLDIER_HEAVY, UnitType::SOLDIER_BAZOOKA,
                                                   UnitType::SOLDIER_SNIPER, UnitType::SOLDIER_TANK};
const engine::Color kPlayerSide{0.25f, 0.45f, 0.95f};
const engine::Color kEnemySide{0.9f, 0.3f, 0.25f};
constexpr float kFlightPlane = 10;  // world units in front of the UI camera

// Registration and lookup both go through these two helpers, so their paths can't drift apart:
// SOLDIER_TANK gives "Units/SOLDIER_TANK" here and "Skins/SOLDIER_TANK" below.
std::string UnitPath(UnitType type) { return "Units/" + std::string(UnitTypeName(type)); }
std::string SkinPath(UnitType type) { return "Skins/" + std::string(UnitTypeName(type)); }

engine::Transform& Holder(engine::Scene& scene, engine::Transform& parent, const char* name) {
    return scene.Create(name, &parent)->transform();
}

void BuildPools(engine::Scene& scene, engine::Transform& root, PoolManager& pools, const UnitsRigSettings& settings) {
    auto add = [&](std::string key, const std::string& path, engine::Transform* parent, int preload) {
        PoolManager::PoolCluster cluster;
        cluster.pool = std::make_unique<engine::ObjectPool>(scene, engine::Resources::Get(path), key, preload);
        cluster.defualtParent = parent;
        cluster.displayName = key;
        // Moved from last, after the pool and the display name have read it; an earlier move would
        // leave them a string of unspecified content.
        cluster.key = std::move(key);
        pools.poolClusters.push_back(std::move(cluster));
    };
    add("bullet", "Units/Bullet", &Holder(scene, root, "Bullets"), settings.bulletPreload);
    add("coin", "Units/Coin", &Holder(scene, root, "Coins"), settings.coinPreload);
    // Skins get no default parent, unlike bullets and coins, which have holders under the root.
    // With the default preload of 4, the five types ask for 20 skins here and for 20 units in
    // BuildRegistry.
    for (UnitType type : kSoldierTypes) add(std::string(UnitTypeName(type)), SkinPath(type), nullptr, settings.soldierPreload);
}

void BuildRegistry(engine::Scene& scene, engine::Transform& root, UnitManager& units, const UnitsRigSettings& settings) {
    for (UnitType type : kSoldierTypes) {
        UnitManager::UnitCluster cluster;
        cluster.pool = std::make_unique<engine::ObjectPool>(scene, engine::Resources::Get(UnitPath(type)), UnitPath(type), settings.soldierPreload);
        cluster.unitType = type;
        cluster.displayName = std::string(UnitTypeName(type));
        units.unitClusters.push_back(std::move(cluster));
    }
    engine::Transform& bases = Holder(scene, root, "Bases");
    // With the default settings the bases stand at z -10 and z 10, so the vectors (0, 0, 1) and
    // (0, 0, -1) point from each base towards the other.
    units.playerBuilding = BaseTemplates::Build(scene, &bases, "Player Base", settings.playerBase, {0, 0, 1}, kPlayerSide);
    units.enemyBuilding = BaseTemplates::Build(scene, &bases, "Enemy Base", settings.enemyBase, {0, 0, -1}, kEnemySide);
}

void BuildParticles(engine::Scene& scene, engine::Transform& root, ParticleManager& particles) {
    engine::Transform& effects = Holder(scene, root, "Effects");
    for (engine::ParticleSystem* system : {BloodTemplates::BuildSpray(scene, &effects), BloodTemplates::BuildSplat(scene, &effects)}) {
        ParticleManager::ParticleData data;
        // The key is the name that the template gave its object, so renaming that object also
        // changes the key the effect is listed under.
        data.key = system->gameObject().name;
        data.particleSystem = system;
        data.exposeMainModule = true;
        particles.particleDatum.push_back(std::move(data));
    }
}

UILerper* BuildLerper(engine::Scene& scene, engine::Transform& root, engine::Camera* uiCamera) {
    engine::GameObject* canvasObject = scene.Create<engine::RectTransform>("Coin Flights", &root);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    canvas->planeDistance = kFlightPlane;
    canvas->sortingOrder = 100;  // above the battle's other UI
    auto* lerper = canvasObject->AddComponent<UILerper>();
    // The cast holds because the object was created with a RectTransform above; with a plain
    // transform it would be undefined behaviour.
    lerper->flightRectangle = &static_cast<engine::RectTransform&>(canvasObject->transform());
    lerper->parent = &canvasObject->transform();
    lerper->pool = std::make_unique<engine::ObjectPool>(scene, engine::Resources::Get("UI/Flying Icon"), "Flying Icon", 10);
    return lerper;
}

}  // namespace

void RegisterUnitTemplates() {
    for (UnitType type : kSoldierTypes) {
        // The builders outlive this loop and run later, when something is built from the path, so
        // each captures its type by value.
        engine::Resources::Register(UnitPath(type), [type](engine::Scene& s, engine::Transform* p) { return SoldierTemplates::Build(s, p, type); });
        engine::Resources::Register(SkinPath(type), [type](engine::Scene& s, engine::Transform* p) { return SkinTemplates::Build(s, p, type); });
    }
    engine::Resources::Register("Units/Bullet", BulletTemplate::Build);
    engine::Resources::Register("Units/Coin", CoinTemplate::Build);
    engine::Resources::Register("UI/Flying Icon", FlyingIconTemplate::Build);
    engine::Resources::Register(BrokenTextTemplate::kPath, BrokenTextTemplate::Build);
}

// The returned rig holds plain pointers into the scene and owns nothing, so they are good only
// while the objects under the root exist.
UnitsRig BuildUnitsRig(engine::Scene& scene, engine::Transform* parent, engine::Camera* uiCamera, const UnitsRigSettings& settings) {
    RegisterUnitTemplates();
    UnitsRig rig;
    rig.root = scene.Create("Units", parent);
    // Has to come before the managers are added: on an active object they could be set up while
    // their lists are still empty.
    rig.root->SetActive(false);
    engine::Transform& root = rig.root->transform();

    rig.pools = scene.Create("PoolManager", &root)->AddComponent<PoolManager>();
    BuildPools(scene, root, *rig.pools, settings);
    rig.units = scene.Create("UnitManager", &root)->AddComponent<UnitManager>();
    BuildRegistry(scene, root, *rig.units, settings);
    rig.particles = scene.Create("ParticleManager", &root)->AddComponent<ParticleManager>();
    BuildParticles(scene, root, *rig.particles);
    rig.lerper = BuildLerper(scene, root, uiCamera);

    rig.root->SetActive(true);
    return rig;
}
