#pragma once
// The shader of units and bases: lit like the built-in "Lit", times a hit tint "_HitColor"
// that the hit flash animates (white: no tint), so the flash never disturbs the team colour
// in "_BaseColor".
namespace UnitShader {

inline constexpr const char* kName = "UnitLit";
inline constexpr const char* kHitColorKey = "_HitColor";

// Registers the shader with the engine's library (again is harmless).
void Register();

}  // namespace UnitShader
