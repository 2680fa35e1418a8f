/*
 * Holds the GLSL of the unit material and the two steps that make it usable: Register stores the
 * source with white defaults, and PrepareSlots writes per-slot overrides that start from each
 * material's own colour.
 */
#include "units/templates/UnitShader.h"

#include "engine/render/ShaderLibrary.h"

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = NormalOf(mat3(uModel), aNormal);
    vColor = aColor;
    gl_Position = uProj * uView * uModel * vec4(aPosition, 1.0);
}
)";

// The hit tint multiplies the lit colour but not the alpha, so a flash can't make a unit
// transparent. A face turned away from the light has diffuse 0 and keeps only the ambient part.
const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec4 _BaseColor;
uniform vec4 _HitColor;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = _BaseColor * vColor;
    float diffuse = max(dot(normalize(vNormal), uLightDir), 0.0);
    vec3 rgb = base.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse) * _HitColor.rgb;
    fragColor = vec4(rgb, base.a);
}
)";

}  // namespace

void UnitShader::Register() {
    engine::ShaderSource source{kVertex, kFragment, {}};
    source.defaults.SetColor("_BaseColor", engine::Color::White());
    source.defaults.SetColor(kHitColorKey, engine::Color::White());
    engine::ShaderLibrary::Register(kName, std::move(source));
}

void UnitShader::PrepareSlots(engine::Renderer& renderer, const std::vector<int>& slots) {
    engine::MaterialPropertyBlock block;
    for (int slot : slots) {
        renderer.GetPropertyBlock(block, slot);
        // Starting from the material's own colour keeps the look unchanged. The slot must exist,
        // since at throws when it is out of range.
        block.SetColor("_BaseColor", renderer.sharedMaterials.at(static_cast<std::size_t>(slot))->color());
        block.SetColor(kHitColorKey, engine::Color::White());
        renderer.SetPropertyBlock(block, slot);
    }
}
