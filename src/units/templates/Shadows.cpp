#include "units/templates/Shadows.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/templates/GroundTextures.h"

namespace Shadows {
namespace {

constexpr float kLift = 0.006f;  // world units above the ground: under the tint, over the grass
constexpr int kQueue = 2450;     // after the opaque models, before the transparent effects

}  // namespace

void Add(engine::Scene& scene, engine::Transform& parent, float diameter) {
    static const std::shared_ptr<engine::Material> material = [] {
        // "Lit" of a black texture draws black whatever the light, and the battle draws "Lit"
        // anyway: no program of its own.
        auto m = engine::Material::Make("Lit", engine::Color::White());
        m->SetTexture("_MainTex", &GroundTextures::Shadow());
        m->blend = engine::BlendMode::Alpha;
        m->renderQueue = kQueue;
        return m;
    }();
    engine::GameObject* shadow = scene.Create("Shadow", &parent);
    shadow->transform().SetLocalPosition({0, kLift, 0});
    shadow->transform().SetLocalEulerAngles({90, 0, 0});  // the quad faces up
    shadow->transform().SetLocalScale({diameter, diameter, 1});
    auto* renderer = shadow->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    renderer->SetSharedMaterial(material);
}

}  // namespace Shadows
