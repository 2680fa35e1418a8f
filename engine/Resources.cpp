/*
 * Keeps builders in one process-wide map keyed by path; Instantiate finds one through Get and runs
 * it at once, so registration must come first.
 */
#include "engine/Resources.h"

#include <map>
#include <stdexcept>

namespace engine::Resources {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, Builder, std::less<>>& registry() {
    static std::map<std::string, Builder, std::less<>> r;
    return r;
}

}  // namespace

// Registering a path again replaces its builder.
void Register(std::string path, Builder builder) { registry()[std::move(path)] = std::move(builder); }

bool Has(std::string_view path) { return registry().find(path) != registry().end(); }

// The reference survives later registrations of other paths, since map nodes stay put, but not
// Clear.
const Builder& Get(std::string_view path) {
    auto it = registry().find(path);
    if (it == registry().end()) throw std::out_of_range("no template registered at resource path \"" + std::string(path) + "\"");
    return it->second;
}

GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent) { return Get(path)(scene, parent); }

void Clear() { registry().clear(); }

}  // namespace engine::Resources
