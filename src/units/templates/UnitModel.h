#pragma once
// Unit models (soldiers and bases) built in code out of primitives, one mesh with a submesh per
// material slot. The unit shader reads two values per vertex from the mesh's uv: x the part's
// shade (1: the slot's full colour, lower: a darker trim of that colour, so a team-coloured
// helmet or boot needs no material of its own) and y the leg the part swings with (+1 left,
// -1 right, 0 rigid).
#include <memory>
#include <span>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace UnitModel {

struct Part {
    engine::PrimitiveType type;
    engine::Vec3 position;  // model units
    engine::Vec3 scale;
    int slot;
    float shade = 1;
    float leg = 0;
    engine::Vec3 euler{0};  // degrees
    bool fine = false;      // a detail the smallest stand-in leaves out
};

// segments 0: the shared primitives; otherwise round parts get that many segments around.
// withFine false leaves the fine parts out.
std::shared_ptr<engine::Mesh> Build(std::span<const Part> parts, int slotCount, int segments = 0, bool withFine = true);

}  // namespace UnitModel
