#include "units/templates/BulletTemplate.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/Bullet.h"

engine::GameObject* BulletTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Bullet", parent);
    root->AddComponent<Bullet>();
    engine::GameObject* tracer = scene.Create("Tracer", &root->transform());
    tracer->transform().SetLocalScale({0.05f, 0.05f, 0.35f});
    auto* renderer = tracer->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    static const std::shared_ptr<engine::Material> material = engine::Material::Make("Unlit", {1, 0.9f, 0.45f});
    renderer->SetSharedMaterial(material);
    return root;
}
