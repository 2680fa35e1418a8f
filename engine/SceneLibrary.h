#pragma once
// Scenes by name: builder functions that fill a fresh scene with its objects. Registered at
// start by the game, like the templates of Resources.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene& scene)>;

namespace SceneLibrary {

void Register(std::string name, SceneBuilder builder);
bool Has(std::string_view name);
// Throws std::out_of_range naming the scene when none is registered under name.
const SceneBuilder& Get(std::string_view name);
void Clear();

}  // namespace SceneLibrary
}  // namespace engine
