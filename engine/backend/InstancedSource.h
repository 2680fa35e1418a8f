#pragma once
// Turns a mesh shader into its instanced twin, so that one draw call draws every copy of a mesh
// that shares a material: the model matrix becomes a per-instance attribute (locations 4 to 7)
// and so does every float or vector property (locations 8 on, in `properties` order), handed to
// the fragment stage as a flat varying. The shader's own text is kept; only its declarations
// are replaced and its main() wrapped. Shaders without a "uModel" uniform, with integer
// properties or with more than kMaxProperties of them stay uninstanced.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ShaderLibrary.h"

namespace engine {

struct InstancedSource {
    static constexpr int kModelLocation = 4;
    static constexpr int kFirstPropertyLocation = 8;
    static constexpr int kMaxProperties = 8;

    ShaderSource source;
    std::vector<std::string> properties;  // per-instance, each four floats wide
};

std::optional<InstancedSource> MakeInstanced(const ShaderSource& plain);

}  // namespace engine
