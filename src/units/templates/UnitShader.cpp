/*
 * Draws units with one directional light plus ambient, and lets overrides recolour, tint and
 * animate them per slot. Register supplies defaults that leave colour and pose unchanged;
 * PrepareSlots writes the same resting values into a renderer's slots, except that the base colour
 * comes from the slot's material.
 */
#include "units/templates/UnitShader.h"

#include "engine/render/ShaderLibrary.h"

namespace {

// Leg vertices turn about the x axis at hip height, and their normals turn too so the lighting
// follows. A foot 1 unit straight below the hip, with leg 1 and angle 0.5, ends 0.88 below it and
// 0.48 towards negative z; leg -1 swings it to positive z.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec4 _Stride;
out vec3 vNormal;
out vec4 vColor;
out float vShade;
void main() {
    vec3 p = aPosition;
    vec3 n = aNormal;
    float swing = aUv.y * _Stride.x;
    if (swing != 0.0) {
        float c = cos(swing), s = sin(swing);
        float y = p.y - _Stride.y;
        p.yz = vec2(_Stride.y + c * y - s * p.z, s * y + c * p.z);
        n.yz = vec2(c * n.y - s * n.z, s * n.y + c * n.z);
    }
    vNormal = NormalOf(mat3(uModel), n);
    vColor = aColor;
    vShade = aUv.x;
    gl_Position = uProj * uView * uModel * vec4(p, 1.0);
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in float vShade;
uniform vec4 _BaseColor;
uniform vec4 _HitColor;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = _BaseColor * vColor * vec4(vec3(vShade), 1.0);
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
    source.defaults.SetVector(kStrideKey, engine::Vec4(0));
    engine::ShaderLibrary::Register(kName, std::move(source));
}

void UnitShader::PrepareSlots(engine::Renderer& renderer, const std::vector<int>& slots) {
    engine::MaterialPropertyBlock block;
    for (int slot : slots) {
        renderer.GetPropertyBlock(block, slot);
        // The override stands in for the material's colour, so it starts equal to it; at() throws
        // for a slot beyond the material list.
        block.SetColor("_BaseColor", renderer.sharedMaterials.at(static_cast<std::size_t>(slot))->color());
        block.SetColor(kHitColorKey, engine::Color::White());
        block.SetVector(kStrideKey, engine::Vec4(0));
        renderer.SetPropertyBlock(block, slot);
    }
}
