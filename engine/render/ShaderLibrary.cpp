/*
 * Holds the shaders by name in one map shared by the whole program.
 */
#include "engine/render/ShaderLibrary.h"

#include <map>

#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {
// std::less<> lets Find look up a string_view without building a string.
std::map<std::string, ShaderSource, std::less<>>& library() {
    // Filled on first use, so whichever call comes first finds the built-in shaders there.
    static std::map<std::string, ShaderSource, std::less<>> map = BuiltinShaders();
    return map;
}
}  // namespace

void ShaderLibrary::Register(std::string name, ShaderSource source) { library()[std::move(name)] = std::move(source); }

const ShaderSource* ShaderLibrary::Find(std::string_view name) {
    auto& map = library();
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace engine
