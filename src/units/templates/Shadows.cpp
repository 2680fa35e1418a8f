#include "units/templates/Shadows.h"

#include <map>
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

void Add(engine::GameObject& owner, float diameter) {
    static const std::shared_ptr<engine::Material> material = [] {
        // "Lit" of a black texture draws black whatever the light, and the battle draws "Lit"
        // anyway: no program of its own.
        auto m = engine::Material::Make("Lit", engine::Color::White());
        m->SetTexture("_MainTex", &GroundTextures::Shadow());
        m->blend = engine::BlendMode::Alpha;
        m->renderQueue = kQueue;
        return m;
    }();
    static std::map<float, std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<engine::Mesh>& mesh = meshes[diameter];
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
        mesh->name = "Shadow";
        // The quad faces the camera along +Z; laid flat it faces up.
        const engine::Mat4 flat = glm::translate(engine::Mat4(1), {0, kLift, 0}) *
                                  glm::mat4_cast(engine::QuatFromEuler({90, 0, 0})) * glm::scale(engine::Mat4(1), {diameter, diameter, 1});
        mesh->Append(*engine::Mesh::Primitive(engine::PrimitiveType::Quad), flat, 0);
    }
    auto* renderer = owner.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
}

}  // namespace Shadows
