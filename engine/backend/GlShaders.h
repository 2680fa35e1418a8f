#pragma once
// The compiled programs by shader name, and the upload of a draw's property values to a
// program's uniforms. Every uniform that is a property is written on every draw (from the
// first of: the layered lookups, the shader's defaults, zero or white), so no value leaks
// from one draw into the next.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/GlProgram.h"

namespace engine {

class GlResources;
class PropertySet;

class GlShaders {
public:
    GlShaders(GlResources& resources, bool gles) : resources_(resources), gles_(gles) {}

    // The program of a shader name; an unknown or broken shader logs once and draws as "Lit".
    const GlProgram& Get(const std::string& name);
    // Writes the property uniforms of `program`; `layers` are searched in order (nulls skipped).
    void ApplyProperties(const GlProgram& program, const std::vector<const PropertySet*>& layers);

private:
    GlResources& resources_;
    bool gles_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
