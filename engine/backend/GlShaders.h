#pragma once
// The compiled programs by shader name, and the upload of a draw's property values to a
// program's uniforms. Every uniform that is a property is written on every draw (from the
// first of: the layered lookups, the shader's defaults, zero or white), so no value leaks
// from one draw into the next.
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/GlProgram.h"

namespace engine {

class GlResources;
class PropertySet;
struct ShaderProperty;

// A shader's instanced twin (see InstancedSource) and the properties it reads per instance.
struct GlInstancedProgram {
    std::unique_ptr<GlProgram> program;
    std::vector<std::string> properties;
};

class GlShaders {
public:
    GlShaders(GlResources& resources, bool gles) : resources_(resources), gles_(gles) {}

    // The program of a shader name; an unknown or broken shader logs once and draws as "Lit".
    const GlProgram& Get(const std::string& name);
    // The instanced twin of a shader, or null when it has none (it then draws one copy a call).
    const GlInstancedProgram* GetInstanced(const std::string& name);
    // The value a draw gives property `name`: the first of the layers, the defaults, zero.
    static const ShaderProperty* Resolve(const GlProgram& program, std::string_view name,
                                         std::span<const PropertySet* const> layers);
    // Writes the property uniforms of `program`; `layers` are searched in order (nulls skipped).
    void ApplyProperties(const GlProgram& program, std::span<const PropertySet* const> layers);
    void ApplyProperties(const GlProgram& program, std::initializer_list<const PropertySet*> layers) {
        ApplyProperties(program, std::span(layers.begin(), layers.size()));
    }

private:
    GlResources& resources_;
    bool gles_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::map<std::string, std::unique_ptr<GlInstancedProgram>, std::less<>> instanced_;  // null: none
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
