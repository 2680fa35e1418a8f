/*
 * Constructs and copies materials, counting each one made; the count never goes down.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
// A plain integer without locking, so materials must be created on one thread.
std::uint64_t g_created = 0;
}

Material::Material(std::string shaderName) : shader(std::move(shaderName)) { ++g_created; }

// Fields are copied by hand: one added to the class but not here would silently keep its default
// in copies.
Material::Material(const Material& other)
    : name(other.name), shader(other.shader), blend(other.blend), renderQueue(other.renderQueue),
      cullBackFaces(other.cullBackFaces), properties(other.properties) {
    ++g_created;
}

std::uint64_t Material::createdCount() { return g_created; }

std::shared_ptr<Material> Material::Make(std::string shaderName, Color baseColor) {
    auto m = std::make_shared<Material>(std::move(shaderName));
    m->SetColor(baseColor);
    return m;
}

}  // namespace engine
