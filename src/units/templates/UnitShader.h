#pragma once
// The shader of units and bases: lit like the built-in "Lit", times a hit tint "_HitColor"
// that the hit flash animates (white: no tint), so the flash never disturbs the team colour
// in "_BaseColor". Its meshes are built by UnitModel (shade and leg in the uv); "_Stride" swings
// the legs: x the angle in radians, y the hip height in model units.
#include <vector>

#include "engine/render/Renderer.h"

namespace UnitShader {

inline constexpr const char* kName = "UnitLit";
inline constexpr const char* kHitColorKey = "_HitColor";
inline constexpr const char* kStrideKey = "_Stride";

// Registers the shader with the engine's library (again is harmless).
void Register();

// Gives every listed slot of the renderer its override block, holding the keys the battle writes
// at their resting values, so that no later team colour or hit flash has to grow one.
void PrepareSlots(engine::Renderer& renderer, const std::vector<int>& slots);

}  // namespace UnitShader
