#include "units/templates/BulletTemplate.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/Bullet.h"

namespace {

constexpr float kTracerLength = 1.4f;  // world units behind the bullet
constexpr float kTracerWidth = 0.09f;  // world units
constexpr float kHeadSize = 0.09f;     // world units

}  // namespace

engine::GameObject* BulletTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Bullet", parent);
    root->AddComponent<Bullet>();
    // A bright streak trailing the bullet by about the distance it covers in a frame, so a shot
    // reads as a line from the muzzle even on a phone, light against the ground and the soldiers.
    engine::GameObject* tracer = scene.Create("Tracer", &root->transform());
    tracer->transform().SetLocalPosition({0, 0, -kTracerLength / 2});
    tracer->transform().SetLocalScale({kTracerWidth, kTracerWidth, kTracerLength});
    auto* glow = tracer->AddComponent<engine::MeshRenderer>();
    glow->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    static const std::shared_ptr<engine::Material> glowMaterial = engine::Material::Make("Unlit", {1, 0.86f, 0.35f});
    glow->SetSharedMaterial(glowMaterial);
    engine::GameObject* head = scene.Create("Head", &root->transform());
    head->transform().SetLocalScale({kHeadSize, kHeadSize, kHeadSize * 2});
    auto* core = head->AddComponent<engine::MeshRenderer>();
    core->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    static const std::shared_ptr<engine::Material> coreMaterial = engine::Material::Make("Unlit", {1, 0.97f, 0.8f});
    core->SetSharedMaterial(coreMaterial);
    return root;
}
