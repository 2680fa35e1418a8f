/*
 * Holds the GLSL texts of the built-in shaders and pairs them by name with default property
 * values. Vertex and fragment stages are mixed freely, so the names and types of their shared
 * varyings must agree across every pairing made in the map at the end. The texts are not complete
 * on their own: they carry no version line, and the mesh stage calls NormalOf, which has to be put
 * ahead of them before compiling.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

// _MainTex_ST scales the uv by xy and then shifts it by zw: uv (0.5, 0.5) with (2, 2, 0.25, 0)
// becomes (1.25, 1).
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec4 _MainTex_ST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = NormalOf(mat3(uModel), aNormal);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
    gl_Position = uProj * uView * world;
}
)";

// The quad's local x and y run along the camera's right and up, scaled like the object.
const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 _MainTex_ST;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 centre = (uModel * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
    float sx = length(uModel[0].xyz);
    float sy = length(uModel[1].xyz);
    vec3 world = centre + uCameraRight * aPosition.x * sx + uCameraUp * aPosition.y * sy;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
    gl_Position = uProj * uView * vec4(world, 1.0);
}
)";

// Corners arrive in world space; aNormal.xy carries the corner (-1..1) for the soft disc.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vUv = aUv;
    vCorner = aNormal.xy;
    vColor = aColor;
    gl_Position = uProj * uView * vec4(aPosition, 1.0);
}
)";

// The uv passes through untouched, so _MainTex_ST has no effect on the shaders built on this
// stage.
const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * uView * uModel * vec4(aPosition, 1.0);
}
)";

// uLightDir must have unit length and point towards the light, since a surface facing along it is
// brightest. The normal is normalised again because interpolation between vertices shortens it.
// With ambient 0.35 and light 1, a surface facing the light gets 1.35 times its base colour and
// one turned away 0.35. Emission is added after the lighting, so it shows in full darkness too.
const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = _BaseColor * texture(_MainTex, vUv) * vColor;
    float diffuse = max(dot(normalize(vNormal), uLightDir), 0.0);
    vec3 rgb = base.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse) + _EmissionColor.rgb;
    fragColor = vec4(rgb, base.a);
}
)";

// Reads no normal, because it is also paired with the billboard stage, which writes none.
const char* kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = _BaseColor * texture(_MainTex, vUv) * vColor;
}
)";

// A dark outline one pixel wide keeps a small bar readable on any ground; the fill's upper
// half is a little lighter, so the bar reads as a bar and not as a stripe.
const char* kHealthBarFragment = R"(
in vec2 vUv;
uniform float _Fill;
uniform vec4 _FillColor;
uniform vec4 _BackgroundColor;
out vec4 fragColor;
void main() {
    vec2 pixel = fwidth(vUv);
    bool edge = any(lessThan(vUv, pixel)) || any(greaterThan(vUv, 1.0 - pixel));
    vec4 fill = vec4(_FillColor.rgb * (vUv.y > 0.5 ? 1.15 : 0.92), _FillColor.a);
    fragColor = edge ? vec4(0.05, 0.05, 0.05, 1.0) : (vUv.x <= _Fill ? fill : _BackgroundColor);
}
)";

// _Soft is the share of the radius over which the edge fades. At 0.5 the disc is solid out to 0.5,
// half transparent at 0.75 and gone from 1 on, which hides the quad's corners at about 1.41. Keep
// it above 0: smoothstep is undefined when its two edges meet.
const char* kParticleFragment = R"(
in vec2 vUv;
in vec2 vCorner;
in vec4 vColor;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform float _Soft;
out vec4 fragColor;
void main() {
    float disc = 1.0 - smoothstep(1.0 - _Soft, 1.0, length(vCorner));
    vec4 c = _BaseColor * texture(_MainTex, vUv) * vColor;
    fragColor = vec4(c.rgb, c.a * disc);
}
)";

// There is no _BaseColor here; tint and fade come from the vertex colours alone.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
)";

// Drawn as one quad over the target in clip space (vUv 0..1 across it).
const char* kPostProcessFragment = R"(
in vec2 vUv;
uniform float _Weight;
uniform vec4 _Tint;
uniform float _VignetteIntensity;
uniform vec4 _VignetteColor;
out vec4 fragColor;
void main() {
    vec2 d = vUv * 2.0 - 1.0;
    float rim = smoothstep(0.35, 1.4, dot(d, d)) * _VignetteIntensity;
    float tint = _Tint.a;
    float a = clamp(rim + tint * (1.0 - rim), 0.0, 1.0);
    vec3 rgb = a > 0.0 ? (_VignetteColor.rgb * rim + _Tint.rgb * tint * (1.0 - rim)) / a : vec3(0.0);
    fragColor = vec4(rgb, a * clamp(_Weight, 0.0, 1.0));
}
)";

// Adds the identity tiling to every set, since a scale left at zero would collapse all uvs of the
// mesh and billboard stages to one point.
PropertySet Defaults(std::initializer_list<std::pair<const char*, Vec4>> values) {
    PropertySet set;
    set.SetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    for (const auto& [name, value] : values) set.SetVector(name, value);
    return set;
}

}  // namespace

// Builds a new map on each call, so callers may change theirs freely. The transparent comparator
// allows lookups by string_view without building a string.
std::map<std::string, ShaderSource, std::less<>> BuiltinShaders() {
    std::map<std::string, ShaderSource, std::less<>> map;
    const Vec4 white(1), black(0, 0, 0, 1);
    map["Lit"] = {kMeshVertex, kLitFragment, Defaults({{"_BaseColor", white}, {"_EmissionColor", black}})};
    map["Unlit"] = {kMeshVertex, kUnlitFragment, Defaults({{"_BaseColor", white}})};
    ShaderSource bar{kMeshVertex, kHealthBarFragment,
                     Defaults({{"_FillColor", Vec4(0.2f, 0.8f, 0.2f, 1)}, {"_BackgroundColor", Vec4(0.1f, 0.1f, 0.1f, 0.8f)}})};
    // Defaults takes vectors only, so floats are set afterwards. 1 draws a full bar; 0.25 would
    // fill the quarter where vUv.x is lowest.
    bar.defaults.SetFloat("_Fill", 1);
    map["HealthBar"] = bar;
    map["Billboard"] = {kBillboardVertex, kUnlitFragment, Defaults({{"_BaseColor", white}})};
    ShaderSource particle{kParticleVertex, kParticleFragment, Defaults({{"_BaseColor", white}})};
    particle.defaults.SetFloat("_Soft", 0.5f);
    map["Particle"] = particle;
    map["UI"] = {kQuadVertex, kUiFragment, Defaults({})};
    // The fragment stage lays the vignette over the tint and folds both into one colour: rim 0.5
    // over tint alpha 0.4 gives alpha 0.5 + 0.4 * 0.5 = 0.7. It divides the colour by that alpha
    // because the result is meant for straight, not premultiplied, blending.
    ShaderSource post{kQuadVertex, kPostProcessFragment, Defaults({{"_Tint", Vec4(1, 1, 1, 0)}, {"_VignetteColor", black}})};
    // Weight scales the final alpha, so at 0 the output is fully transparent whatever the tint and
    // vignette are.
    post.defaults.SetFloat("_Weight", 0);
    map["PostProcess"] = post;
    return map;
}

}  // namespace engine
