#pragma once
// The shaders every build has: "Lit", "Unlit", "HealthBar", "Billboard", "Particle", "UI"
// and "PostProcess" (the volume's tint and vignette, drawn over the whole target).
#include <map>
#include <string>

#include "engine/render/ShaderLibrary.h"

namespace engine {

std::map<std::string, ShaderSource, std::less<>> BuiltinShaders();

}  // namespace engine
