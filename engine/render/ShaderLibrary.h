#pragma once
// Shaders by name, as GLSL text without a version line (the backend prepends the one of its
// context, desktop 3.3 core or ES 3.0, and a default float precision). The built-in shaders
// are registered from the start; a game adds its own with Register and names them in its
// materials.
//
// What a shader gets: attributes aPosition (location 0), aNormal (1), aUv (2), aColor (3);
// uniforms uModel, uView, uProj (mat4), uCameraRight, uCameraUp (vec3, world), uLightDir
// (vec3, towards the light), uLightColor, uAmbient (vec4), uTime (unscaled seconds),
// uScreenSize (vec2, pixels of the target). Material properties arrive as uniforms of their
// own name: floats as float, vectors and colours as vec4, textures as sampler2D (a white
// texture when none). The fragment shader writes `fragColor`. A vertex shader may call
// NormalOf(mat3(uModel), aNormal): the world normal, unnormalised, for any scale.
#include <string>
#include <string_view>

#include "engine/render/PropertySet.h"

namespace engine {

struct ShaderSource {
    std::string vertex;
    std::string fragment;
    PropertySet defaults;  // values used when neither material nor renderer sets them
};

class ShaderLibrary {
public:
    // Replaces a shader of the same name.
    static void Register(std::string name, ShaderSource source);
    // Null for an unknown name.
    static const ShaderSource* Find(std::string_view name);
};

}  // namespace engine
