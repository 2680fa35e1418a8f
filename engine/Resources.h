#pragma once
// Templates by resource path ("Menu/Blackout", "Broken Text"): builder functions that make a
// fresh copy of a template under a parent. Registered at start by the game.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class Transform;

using Builder = std::function<GameObject*(Scene& scene, Transform* parent)>;

namespace Resources {

void Register(std::string path, Builder builder);
bool Has(std::string_view path);
// A new copy of the template at path; throws std::out_of_range naming the path when none is registered.
GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent = nullptr);
const Builder& Get(std::string_view path);
void Clear();

}  // namespace Resources
}  // namespace engine
