/*
 * Builds shader programs by name on first use, keeps them, and writes their property uniforms
 * before a draw. Get falls back to Lit when a shader fails, while GetInstanced may return null and
 * remembers that answer. ApplyProperties walks the program's uniforms, skips the engine's own by
 * their spelling and finds each remaining value through Resolve. It writes with glUniform, which
 * acts on the program in use, so that program must be made current first.
 */
#include "engine/backend/GlShaders.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/Log.h"
#include "engine/backend/GlResources.h"
#include "engine/backend/InstancedSource.h"
#include "engine/render/PropertySet.h"

namespace engine {
namespace {
// Engine uniforms are "u" followed by a capital: uModel, uLightDir.
bool IsEngineUniform(const std::string& name) {
    return name.size() > 1 && name[0] == 'u' && name[1] >= 'A' && name[1] <= 'Z';
}
}  // namespace

const GlProgram& GlShaders::Get(const std::string& name) {
    if (auto it = programs_.find(name); it != programs_.end()) return *it->second;
    std::string error;
    std::unique_ptr<GlProgram> program;
    if (const ShaderSource* source = ShaderLibrary::Find(name)) program = GlProgram::Build(*source, gles_, error);
    else error = "no shader of that name";
    if (!program) {
        // Lit is the fallback for every other name, so its own failure must throw; falling through
        // would call Get("Lit") without end.
        if (name == "Lit") throw std::runtime_error("built-in shader Lit: " + error);
        if (reported_.insert(name).second) Log::Error("shader " + name + ": " + error + "; drawing with Lit");
        return Get("Lit");
    }
    return *programs_.emplace(name, std::move(program)).first->second;
}

const GlInstancedProgram* GlShaders::GetInstanced(const std::string& name) {
    if (auto it = instanced_.find(name); it != instanced_.end()) return it->second.get();
    std::unique_ptr<GlInstancedProgram> made;
    const ShaderSource* source = ShaderLibrary::Find(name);
    if (std::optional<InstancedSource> twin = source ? MakeInstanced(*source) : std::nullopt) {
        std::string error;
        if (auto program = GlProgram::Build(twin->source, gles_, error))
            made.reset(new GlInstancedProgram{std::move(program), std::move(twin->properties)});
        else Log::Error("shader " + name + " has no instanced form (" + error + "); its copies draw one by one");
    }
    // A null result is stored too, so a shader without a twin is not rewritten and compiled again
    // at each call, and a failed build is logged once.
    return instanced_.emplace(name, std::move(made)).first->second.get();
}

const ShaderProperty* GlShaders::Resolve(const GlProgram& program, std::string_view name,
                                         std::span<const PropertySet* const> layers) {
    for (const PropertySet* layer : layers)
        if (const ShaderProperty* p = layer ? layer->Find(name) : nullptr) return p;
    return program.source().defaults.Find(name);
}

void GlShaders::ApplyProperties(const GlProgram& program, std::span<const PropertySet* const> layers) {
    for (const GlUniform& u : program.uniforms()) {
        if (IsEngineUniform(u.name)) continue;
        const ShaderProperty* p = Resolve(program, u.name, layers);
        Vec4 v = p ? p->value : Vec4(0);
        switch (u.type) {
            case GL_FLOAT: glUniform1f(u.location, v.x); break;
            case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
            // Whole numbers are kept in a float vector and lose their fraction here: 2.9 is
            // written as 2.
            case GL_INT: case GL_BOOL: glUniform1i(u.location, static_cast<int>(v.x)); break;
            case GL_SAMPLER_2D:
                // The unit is selected before TextureFor runs, because that call may bind a
                // texture itself while uploading and would otherwise replace another sampler's.
                glActiveTexture(GL_TEXTURE0 + static_cast<unsigned>(u.textureUnit));
                glBindTexture(GL_TEXTURE_2D, resources_.TextureFor(p ? p->texture : nullptr));
                break;
            default: break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
