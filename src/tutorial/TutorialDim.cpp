/*
 * Supplies the shader and material that darken the screen around the masks. The fragment shader
 * takes the larger alpha of the two masks as the hole and scales the dimming by what is left: a
 * mask alpha of 0.5 halves it, 1 removes it. Highlighters set their textures on the shared
 * material, and where none is set the defaults from Register apply.
 */
#include "tutorial/TutorialDim.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace Internal::Visuals::Tutorial {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uProj * uView * uModel * vec4(aPosition, 1.0);
}
)";

// The masks cover the whole target, so a fragment's screen point is its place in them.
const char* kFragment = R"(
in vec4 vColor;
uniform sampler2D _Mask2D;
uniform sampler2D _Mask3D;
uniform vec4 _BackgroundColor;
uniform vec4 _Position;
uniform float _Glow;
uniform vec2 uScreenSize;
out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy / uScreenSize;
    float hole = max(texture(_Mask2D, uv).a, texture(_Mask3D, uv).a);
    vec4 c = _BackgroundColor * vColor;
    float a = c.a * (1.0 - clamp(hole, 0.0, 1.0));
    if (_Glow > 0.0) {
        vec2 d = (uv - _Position.xy) * uScreenSize / uScreenSize.x;
        a *= 1.0 - _Glow * (1.0 - smoothstep(0.06, 0.16, length(d)));
    }
    fragColor = vec4(c.rgb, a);
}
)";

// With a white image and no mask or glow, alpha 0.72 leaves 28 % of the picture behind visible.
const engine::Color kDim{0.02f, 0.03f, 0.07f, 0.72f};

// Transparent black: what an unset mask reads as (the backend's stand-in is white).
const engine::Texture2D& NoMask() {
    // The shader defaults are given its address, so it stays alive as a static. White would read
    // as alpha 1, a hole over the whole screen.
    static const std::unique_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_unique<engine::Texture2D>(1, 1);
        t->SetPixel(0, 0, engine::Color32{0, 0, 0, 0});
        return t;
    }();
    return *texture;
}

}  // namespace

void TutorialDim::Register() {
    engine::ShaderSource source{kVertex, kFragment, {}};
    source.defaults.SetTexture("_Mask2D", &NoMask());
    source.defaults.SetTexture("_Mask3D", &NoMask());
    source.defaults.SetColor("_BackgroundColor", engine::Color::White());
    source.defaults.SetFloat("_Glow", 0);
    engine::ShaderLibrary::Register(kShader, std::move(source));
}

std::shared_ptr<engine::Material> TutorialDim::Make() {
    // The material names its shader by string, so the shader is registered first.
    Register();
    auto material = std::make_shared<engine::Material>(kShader);
    material->name = "Tutorial Dim";
    // The dimming is carried in the fragment's alpha, so the scene shows through only with
    // blending.
    material->blend = engine::BlendMode::Alpha;
    material->renderQueue = 3000;
    material->SetColor("_BackgroundColor", kDim);
    return material;
}

engine::Material& TutorialDim::Shared() {
    static std::shared_ptr<engine::Material> material = Make();
    return *material;
}

}  // namespace Internal::Visuals::Tutorial
