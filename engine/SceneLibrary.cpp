/*
 * Keeps the scene builders in one process-wide map and hands out references into it, so a builder
 * from Get must not be used after Clear.
 */
#include "engine/SceneLibrary.h"

#include <map>
#include <stdexcept>

namespace engine::SceneLibrary {
namespace {

// Made on first use, so static initializers elsewhere can already register.
std::map<std::string, SceneBuilder, std::less<>>& registry() {
    static std::map<std::string, SceneBuilder, std::less<>> r;
    return r;
}

}  // namespace

// A name registered twice keeps the later builder.
void Register(std::string name, SceneBuilder builder) { registry()[std::move(name)] = std::move(builder); }

bool Has(std::string_view name) { return registry().find(name) != registry().end(); }

const SceneBuilder& Get(std::string_view name) {
    auto it = registry().find(name);
    if (it == registry().end()) throw std::out_of_range("no scene registered under the name \"" + std::string(name) + "\"");
    return it->second;
}

void Clear() { registry().clear(); }

}  // namespace engine::SceneLibrary
