/*
 * Offers scene builders by name through free functions that all forward to one shared registry.
 */
#include "engine/SceneLibrary.h"

#include <utility>

#include "engine/NamedRegistry.h"

namespace engine::SceneLibrary {
namespace {

NamedRegistry<SceneBuilder>& registry() {
    // Built on the first call, so registering during static initialization works whatever the
    // order of files.
    static NamedRegistry<SceneBuilder> r("no scene registered under the name");
    return r;
}

}  // namespace

void Register(std::string name, SceneBuilder builder) { registry().Register(std::move(name), std::move(builder)); }

bool Has(std::string_view name) { return registry().Has(name); }

const SceneBuilder& Get(std::string_view name) { return registry().Get(name); }

void Clear() { registry().Clear(); }

}  // namespace engine::SceneLibrary
