#include "units/templates/CoinTemplate.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/Coin.h"
#include "sound/TemplateSounds.h"

engine::GameObject* CoinTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Coin", parent);
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cylinder);
    static const std::shared_ptr<engine::Material> gold = [] {
        auto m = engine::Material::Make("Lit", {1, 0.78f, 0.2f});
        m->SetColor("_EmissionColor", {0.25f, 0.18f, 0});
        return m;
    }();
    renderer->SetSharedMaterial(gold);
    // Thicker than the disc: a disc this thin digs into the ground within one physics step and
    // is thrown back out higher than it fell from.
    root->AddComponent<engine::BoxCollider>()->SetSize({1, 5, 1});
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(0.05f);
    body->SetMaxAngularVelocity(30);
    body->SetAngularDrag(0.5f);
    root->AddComponent<Coin>()->rb = body;
    TemplateSounds::OnCoin(*root);
    return root;
}
