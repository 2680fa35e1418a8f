#pragma once
// A caller-owned scratch block of material overrides. Renderers copy blocks in and out
// (Renderer::GetPropertyBlock / SetPropertyBlock), so one block can serve any number of
// renderers and no material is ever copied to change a colour.
#include "engine/render/PropertySet.h"

namespace engine {

class MaterialPropertyBlock : public PropertySet {
public:
    bool isEmpty() const { return empty(); }
};

}  // namespace engine
