#pragma once
// Builds simple models out of primitives: a root object with one child per part, each with a
// mesh renderer and a "Lit" material of the part's colour (parts of one colour share one
// material). Soldiers, bases and coins are made this way until real art exists.
//
//   ModelBuilder b(scene, "Base");
//   b.Part(PrimitiveType::Cube, {0, 1, 0}, {2, 2, 2}, Color{0.3f, 0.4f, 0.9f});
//   Transform& roof = b.Part(PrimitiveType::Cylinder, {0, 2.5f, 0}, {1, 0.5f, 1}, grey)->transform();
//   b.Part(PrimitiveType::Sphere, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, red, {}, &roof);
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class ModelBuilder {
public:
    ModelBuilder(Scene& scene, std::string name, Transform* parent = nullptr);

    // A part at a local pose under `parent` (the root when null); returns its object.
    GameObject* Part(PrimitiveType type, Vec3 localPosition, Vec3 localScale, Color color,
                     Vec3 localEulerAngles = Vec3(0), Transform* parent = nullptr);
    GameObject* root() const { return root_; }
    // The shared material of a colour.
    std::shared_ptr<Material> MaterialFor(Color color);

private:
    Scene& scene_;
    GameObject* root_;
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> materials_;
    int parts_ = 0;
};

}  // namespace engine
