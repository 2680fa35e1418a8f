#pragma once
// A linked shader program and the table of its uniforms, read back from the driver so that
// material properties can be matched to uniforms by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ShaderLibrary.h"

namespace engine {

struct GlUniform {
    std::string name;
    unsigned type = 0;  // GL type enum
    int location = -1;
    int textureUnit = -1;  // samplers only
};

// Where the engine's own per-draw uniforms sit in a program (-1: not used by it).
struct GlEngineUniforms {
    int model = -1, view = -1, proj = -1, cameraRight = -1, cameraUp = -1;
    int lightDir = -1, lightColor = -1, ambient = -1, time = -1, screenSize = -1;
};

class GlProgram {
public:
    // Compiles and links; on failure returns null and fills `error` with the driver's log.
    static std::unique_ptr<GlProgram> Build(const ShaderSource& source, bool gles, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    const ShaderSource& source() const { return source_; }
    // Uniforms in driver order; names that start with "u" are the engine's own.
    const std::vector<GlUniform>& uniforms() const { return uniforms_; }
    int Location(const char* name) const;
    const GlEngineUniforms& engineUniforms() const { return engine_; }

private:
    GlProgram() = default;
    unsigned id_ = 0;
    ShaderSource source_;
    std::vector<GlUniform> uniforms_;
    GlEngineUniforms engine_;
};

}  // namespace engine
