/*
 * Puts a soldier together in code from one row of sizes per type. Build fetches that row before it
 * creates anything, so a type without one throws and leaves no half-built object in the scene. The
 * same row then sizes the navigation agent and places the aim points and the health bar, which
 * keeps them in proportion.
 */
#include "units/templates/SoldierTemplates.h"

#include <stdexcept>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "units/Soldier.h"
#include "units/templates/HealthBarTemplate.h"
#include "units/templates/UnitShader.h"

namespace {

// World sizes of one soldier type.
struct Body {
    float radius;   // of the navigation agent
    float height;   // of the navigation agent
    float chest;    // height of the lower aim point
    float head;     // height of the upper aim point
    float bar;      // height of the health bar
};

// Within a row the heights rise from chest to head to bar, so the bar clears the upper aim point:
// the tank has 0.3, 0.6 and 1.05.
Body BodyOf(UnitType type) {
    switch (type) {
        case UnitType::SOLDIER_BASIC:
        case UnitType::SOLDIER_BAZOOKA:
        case UnitType::SOLDIER_SNIPER: return {0.35f, 1.0f, 0.5f, 0.9f, 1.3f};
        case UnitType::SOLDIER_HEAVY: return {0.45f, 1.05f, 0.5f, 0.92f, 1.35f};
        case UnitType::SOLDIER_TANK: return {0.85f, 0.8f, 0.3f, 0.6f, 1.05f};
        default: throw std::invalid_argument("SoldierTemplates: no soldier template for " + std::string(UnitTypeName(type)));
    }
}

engine::Transform* AimPoint(engine::Scene& scene, engine::Transform& parent, const char* name, float height) {
    engine::GameObject* point = scene.Create(name, &parent);
    point->transform().SetLocalPosition({0, height, 0});
    return &point->transform();
}

}  // namespace

engine::GameObject* SoldierTemplates::Build(engine::Scene& scene, engine::Transform* parent, UnitType type) {
    Body body = BodyOf(type);
    engine::GameObject* root = scene.Create("Soldier " + std::string(UnitTypeName(type)), parent);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = body.radius;
    agent->height = body.height;
    agent->acceleration = 20;
    agent->angularSpeed = 540;

    auto* soldier = root->AddComponent<Soldier>();
    soldier->unitType = type;
    soldier->agent = agent;
    soldier->shaderHighlightKey = UnitShader::kHitColorKey;
    // Both points are children of the root and move with it. For a basic soldier they sit 0.5 and
    // 0.9 above its origin, with the bar at 1.3.
    soldier->shootTargets = {AimPoint(scene, root->transform(), "Chest", body.chest), AimPoint(scene, root->transform(), "Head Aim", body.head)};
    soldier->healthBar = HealthBarTemplate::Build(scene, root->transform(), {0, body.bar, 0});
    return root;
}
