/*
 * Keeps the template builders in one table for the whole program, made on first use, so
 * registering works even during static initialisation.
 */
#include "engine/Resources.h"

#include <utility>

#include "engine/NamedRegistry.h"

namespace engine::Resources {
namespace {

NamedRegistry<Builder>& registry() {
    static NamedRegistry<Builder> r("no template registered at resource path");
    return r;
}

}  // namespace

void Register(std::string path, Builder builder) { registry().Register(std::move(path), std::move(builder)); }

bool Has(std::string_view path) { return registry().Has(path); }

// The reference points into the table: it is valid until Clear, and registering the path again
// replaces the builder behind it.
const Builder& Get(std::string_view path) { return registry().Get(path); }

GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent) { return Get(path)(scene, parent); }

void Clear() { registry().Clear(); }

}  // namespace engine::Resources
