#include "units/templates/Battlefield.h"

#include <stdexcept>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/templates/BaseTemplates.h"

namespace {

constexpr float kGroundThickness = 1;  // world units of the solid slab under the surface
constexpr float kPlaneSize = 10;       // the plane primitive's edge

}  // namespace

void Battlefield::Build(const BattlefieldSettings& settings) {
    engine::Scene& scene = this->scene();
    physics_ = &scene.OwnSystem(std::make_unique<engine::PhysicsWorld>(scene));
    nav_ = &scene.OwnSystem(std::make_unique<engine::NavWorld>(scene, settings.crowd));
    ground_ = scene.Create("Ground", &transform());
    ground_->layer = kGroundLayer;
    ground_->transform().SetLocalScale({settings.size.x / kPlaneSize, 1, settings.size.y / kPlaneSize});
    auto* renderer = ground_->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Plane);
    renderer->SetSharedMaterial(engine::Material::Make("Lit", settings.groundColor));
    auto* collider = ground_->AddComponent<engine::BoxCollider>();
    collider->SetSize({kPlaneSize, kGroundThickness, kPlaneSize});
    collider->SetCenter({0, -kGroundThickness * 0.5f, 0});

    engine::NavMeshBuilder builder;
    builder.AddGround(engine::Vec3(0), settings.size);
    for (engine::Vec3 base : {settings.playerBase, settings.enemyBase})
        builder.AddObstacle({base + engine::Vec3(0, 1, 0), {BaseTemplates::kFootprint, 2, BaseTemplates::kFootprint}, 0});
    for (const engine::NavObstacle& obstacle : settings.obstacles) builder.AddObstacle(obstacle);
    engine::NavMeshBuildSettings build;
    build.agentRadius = settings.agentRadius;
    build.agentHeight = 1;
    std::string error;
    std::unique_ptr<engine::NavMesh> mesh = builder.Build(build, &error);
    if (!mesh) throw std::runtime_error("Battlefield: the walkable mesh cannot be built: " + error);
    nav_->SetNavMesh(std::move(mesh));
}
