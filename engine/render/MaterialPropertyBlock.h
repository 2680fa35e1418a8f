#pragma once
// A caller-owned scratch block of material overrides. Renderers copy blocks in and out
// (Renderer::GetPropertyBlock / SetPropertyBlock), so one block can serve any number of
// renderers and no material is ever copied to change a colour. Every block has room for kRoom
// overrides from the start, so that copying blocks of that size in and out never allocates,
// also when a renderer takes its first override in the middle of a battle.
#include <cstddef>

#include "engine/render/PropertySet.h"

namespace engine {

class MaterialPropertyBlock : public PropertySet {
public:
    static constexpr std::size_t kRoom = 4;
    MaterialPropertyBlock() { Reserve(kRoom); }
    bool isEmpty() const { return empty(); }
};

}  // namespace engine
