/*
 * Assembles a hierarchy of primitive parts in a scene, each drawn with a cached mesh and a
 * material looked up by colour. Objects are created in the scene right away, so there is no final
 * build step.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Part";
}
}  // namespace

ModelBuilder::ModelBuilder(Scene& scene, std::string name, Transform* parent)
    : scene_(scene), root_(scene.Create(std::move(name), parent)) {}

std::shared_ptr<Material> ModelBuilder::MaterialFor(Color color) {
    // The key is the four exact floats, so nearly equal colours get separate materials. Editing a
    // returned material changes every part that shares it.
    auto& m = materials_[{color.r, color.g, color.b, color.a}];
    if (!m) m = Material::Make("Lit", color);
    return m;
}

GameObject* ModelBuilder::Part(PrimitiveType type, Vec3 localPosition, Vec3 localScale, Color color,
                               Vec3 localEulerAngles, Transform* parent) {
    // The counter runs across all types, giving names such as "Cube 0", "Sphere 1".
    GameObject* go = scene_.Create(std::string(PrimitiveName(type)) + " " + std::to_string(parts_++),
                                   parent ? parent : &root_->transform());
    // Copied once: set the root's layer before adding parts.
    go->layer = root_->layer;
    Transform& t = go->transform();
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles(localEulerAngles);
    t.SetLocalScale(localScale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    r->SetSharedMaterial(MaterialFor(color));
    return go;
}

}  // namespace engine
