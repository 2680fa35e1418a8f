/*
 * Rewrites GLSL as text, by search and regular expression, without parsing it. MakeInstanced turns
 * the model matrix and the properties into macros over per-instance inputs; Rewrite handles the
 * vertex stage, then the fragment stage, adding to one shared list, so a property declared in both
 * gets a single attribute. The place in that list fixes the attribute location, and the names are
 * returned in the same order. A shader that does not fit yields nullopt.
 */
#include "engine/backend/InstancedSource.h"

#include <algorithm>
#include <regex>

namespace engine {
namespace {

const std::regex kUniform(R"(uniform\s+(\w+)\s+(\w+)\s*;)");

bool IsEngineUniform(const std::string& name) {
    return name.size() > 1 && name[0] == 'u' && name[1] >= 'A' && name[1] <= 'Z';
}

// Each attribute is a vec4 whatever the property's type, so the macro cuts it back to size; a vec4
// needs no swizzle.
std::string Swizzle(const std::string& type) {
    if (type == "float") return ".x";
    if (type == "vec2") return ".xy";
    if (type == "vec3") return ".xyz";
    return "";
}

struct Property {
    std::string name, type;
    bool inFragment = false;
};

// Replaces every property declaration of `text` with a macro that reads `prefix + name`;
// false when a property cannot become an attribute.
bool Rewrite(std::string& text, const std::string& prefix, bool fragment, std::vector<Property>& found) {
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), kUniform), end; it != end; ++it) {
        const std::string type = (*it)[1], name = (*it)[2];
        if (IsEngineUniform(name) || type == "sampler2D") continue;
        if (type != "float" && type != "vec2" && type != "vec3" && type != "vec4") return false;
        out.append(last, (*it)[0].first);
        // In the vertex stage "uniform float gloss;" becomes "#define gloss (igloss.x)"; in the
        // fragment stage the macro reads fgloss.x. The match includes the semicolon, so none is
        // left behind.
        out += "#define " + name + " (" + prefix + name + Swizzle(type) + ")";
        last = (*it)[0].second;
        auto known = std::find_if(found.begin(), found.end(), [&](const Property& p) { return p.name == name; });
        if (known == found.end()) known = found.insert(found.end(), {name, type});
        if (fragment) known->inFragment = true;
    }
    out.append(last, text.cend());
    text = std::move(out);
    return true;
}

}  // namespace

std::optional<InstancedSource> MakeInstanced(const ShaderSource& plain) {
    const std::string model = "uniform mat4 uModel;", main = "void main()";
    std::string vertex = plain.vertex, fragment = plain.fragment;
    const std::size_t modelAt = vertex.find(model), mainAt = vertex.find(main);
    if (modelAt == std::string::npos || mainAt == std::string::npos) return std::nullopt;
    // The later text is replaced first: swapping the uniform changes the length and would shift
    // mainAt.
    vertex.replace(mainAt, main.size(), "void plainMain()");
    vertex.replace(modelAt, model.size(), "#define uModel iModel");

    std::vector<Property> properties;
    if (!Rewrite(vertex, "i", false, properties) || !Rewrite(fragment, "f", true, properties)) return std::nullopt;
    // Eight properties fill locations 8 to 15, the last of the 16 attributes that OpenGL 3.3 and
    // ES 3.0 guarantee.
    if (static_cast<int>(properties.size()) > InstancedSource::kMaxProperties) return std::nullopt;

    InstancedSource out;
    std::string head = "layout(location = " + std::to_string(InstancedSource::kModelLocation) + ") in mat4 iModel;\n";
    std::string handOver, fragmentHead;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const std::string& name = properties[i].name;
        head += "layout(location = " + std::to_string(InstancedSource::kFirstPropertyLocation + static_cast<int>(i)) +
                ") in vec4 i" + name + ";\n";
        if (properties[i].inFragment) {
            head += "flat out vec4 f" + name + ";\n";
            handOver += "    f" + name + " = i" + name + ";\n";
            fragmentHead += "flat in vec4 f" + name + ";\n";
        }
        out.properties.push_back(name);
    }
    out.source = plain;
    out.source.vertex = head + vertex + "\nvoid main() {\n" + handOver + "    plainMain();\n}\n";
    out.source.fragment = fragmentHead + fragment;
    return out;
}

}  // namespace engine
