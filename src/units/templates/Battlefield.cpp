/*
 * Sets up the field in one call: Build makes the physics and navigation worlds, then the drawn and
 * solid ground, the placement half with its tint, and last the walkable mesh. The accessors hand
 * out what Build stored, so physics() and nav() may be called only after it. Sizes come from
 * settings.size, whose y runs along the world's z.
 */
#include "units/templates/Battlefield.h"

#include <stdexcept>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/templates/BaseTemplates.h"
#include "units/templates/GroundTextures.h"

namespace {

constexpr float kGroundThickness = 1;  // world units of the solid slab under the surface
constexpr float kPlaneSize = 10;       // the plane primitive's edge
constexpr float kTintLift = 0.01f;     // world units above the ground, so the tint never fights it
const engine::Color kTintColor{0.55f, 0.85f, 1.0f, 0.22f};

}  // namespace

void Battlefield::Build(const BattlefieldSettings& settings) {
    engine::Scene& scene = this->scene();
    physics_ = &scene.OwnSystem(std::make_unique<engine::PhysicsWorld>(scene));
    nav_ = &scene.OwnSystem(std::make_unique<engine::NavWorld>(scene, settings.crowd));
    ground_ = scene.Create("Ground", &transform());
    ground_->layer = kGroundLayer;
    // The plane and the collider are both 10 across before scaling, so a field of 12 x 24 gives
    // scales of 1.2 and 2.4. Y stays 1 to keep the slab's thickness.
    ground_->transform().SetLocalScale({settings.size.x / kPlaneSize, 1, settings.size.y / kPlaneSize});
    auto* renderer = ground_->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Plane);
    auto ground = engine::Material::Make("Lit", settings.groundColor);
    ground->SetTexture("_MainTex", &GroundTextures::Grass());
    renderer->SetSharedMaterial(ground);
    auto* collider = ground_->AddComponent<engine::BoxCollider>();
    collider->SetSize({kPlaneSize, kGroundThickness, kPlaneSize});
    // Lowered by half its thickness, the slab has its top face at y 0, level with the drawn plane.
    collider->SetCenter({0, -kGroundThickness * 0.5f, 0});

    BuildPlacementArea(settings);

    engine::NavMeshBuilder builder;
    // The mesh is laid out around the origin, while the drawn ground is a child of this object:
    // the two match only while this object stays at the origin, unturned and unscaled.
    builder.AddGround(engine::Vec3(0), settings.size);
    // Raised by 1 and 2 high, each box spans y 0 to 2. By default the player's covers z -11.2 to
    // -8.8.
    for (engine::Vec3 base : {settings.playerBase, settings.enemyBase})
        builder.AddObstacle({base + engine::Vec3(0, 1, 0), {BaseTemplates::kFootprint, 2, BaseTemplates::kFootprint}, 0});
    for (const engine::NavObstacle& obstacle : settings.obstacles) builder.AddObstacle(obstacle);
    engine::NavMeshBuildSettings build;
    build.agentRadius = settings.agentRadius;
    build.agentHeight = 1;
    std::string error;
    std::unique_ptr<engine::NavMesh> mesh = builder.Build(build, &error);
    // The worlds and the ground are already in the scene at this point, and the throw leaves them
    // there.
    if (!mesh) throw std::runtime_error("Battlefield: the walkable mesh cannot be built: " + error);
    nav_->SetNavMesh(std::move(mesh));
}

void Battlefield::BuildPlacementArea(const BattlefieldSettings& settings) {
    engine::Scene& scene = this->scene();
    // By default -10 < 10 gives -1, so the area is centred at z -1 * 12 / 2 = -6 and covers -12 to
    // 0. Equal z values choose the +Z half.
    const float side = settings.playerBase.z < settings.enemyBase.z ? -1.0f : 1.0f;
    // The full width and half the depth, despite the name.
    const engine::Vec2 half{settings.size.x, settings.size.y / 2};
    engine::GameObject* area = scene.Create("Placement Area", &transform());
    area->layer = kPlacementLayer;
    area->transform().SetLocalPosition({0, 0, side * half.y / 2});
    auto* collider = area->AddComponent<engine::BoxCollider>();
    collider->SetSize({half.x, kGroundThickness, half.y});
    collider->SetCenter({0, -kGroundThickness * 0.5f, 0});

    placeableTint_ = scene.Create("Placeable Tint", &area->transform());
    placeableTint_->transform().SetLocalPosition({0, kTintLift, 0});
    // The area itself is unscaled, so its collider takes world units and only the tint's plane
    // needs scaling.
    placeableTint_->transform().SetLocalScale({half.x / kPlaneSize, 1, half.y / kPlaneSize});
    auto* renderer = placeableTint_->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Plane);
    static const std::shared_ptr<engine::Material> tint = [] {
        auto m = engine::Material::Make("Unlit", kTintColor);
        m->blend = engine::BlendMode::Alpha;
        m->renderQueue = 3000;
        return m;
    }();
    renderer->SetSharedMaterial(tint);
    placeableTint_->SetActive(false);
}
