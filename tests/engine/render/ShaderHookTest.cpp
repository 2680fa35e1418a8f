/*
 * Draws small scenes through the fixture and reads the pixels back, to check how materials find
 * their shader by name: one registered by the test, one that does not exist and the billboard one,
 * with sprites besides. Objects are placed in world units, and WorldToScreenPoint of the camera
 * that shows them gives the pixel to sample, so the samples follow the camera setup. Each test
 * runs once for every API the suite is instantiated with.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/Support.h"

using namespace engine;
using namespace engine::test;

namespace {

class Shaders : public GlFixture {
protected:
    // Stands at z = -10 and, without being turned, sees what the tests place around z = 0. Being
    // orthographic, it shows an object at the same size whatever its distance. The black
    // background makes an empty pixel read as 0, 0, 0.
    Camera* Front(float size = 2) {
        auto* cam = scene.Create("front")->AddComponent<Camera>();
        cam->transform().SetPosition({0, 0, -10});
        cam->orthographic = true;
        cam->orthographicSize = size;
        cam->backgroundColor = Color::Black();
        return cam;
    }
};

// Dims the screen except where the mask has been drawn.
const char* kDimFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _Mask2D;
uniform vec4 _BackgroundColor;
out vec4 fragColor;
void main() {
    float hole = texture(_Mask2D, gl_FragCoord.xy / uScreenSize).a;
    fragColor = vec4(_BackgroundColor.rgb, _BackgroundColor.a * (1.0 - hole));
}
)";

}  // namespace

TEST_P(Shaders, RegisteredShaderReadsAMaskTextureThroughAQuadMaterial) {
    // Borrows the vertex stage of the UI shader, which has to supply the vUv and vColor inputs the
    // fragment declares.
    std::string vertex = ShaderLibrary::Find("UI")->vertex;
    // The fragment uses uScreenSize without declaring it, so the declaration is put in front of
    // it.
    ShaderLibrary::Register("Test/Dim", {vertex, std::string("uniform vec2 uScreenSize;\n") + kDimFragment, {}});

    Camera* scene3d = Front();
    scene3d->backgroundColor = Color::White();
    ModelBuilder b(scene, "world");
    GameObject* target = b.Part(PrimitiveType::Cube, {-1, 0, 0}, Vec3(1), Color::White());
    target->layer = 1;
    auto* maskCam = scene.Create("mask")->AddComponent<Camera>();
    maskCam->transform().SetPosition({0, 0, -10});
    maskCam->orthographic = true;
    maskCam->orthographicSize = 2;
    // Bit 1 matches the layer given to the cube, so the cube alone reaches the mask. The clear
    // background leaves alpha 0 everywhere else.
    maskCam->cullingMask = 1u << 1;
    maskCam->backgroundColor = Color::Clear();
    maskCam->SetEnabled(false);
    RenderTexture mask(128, 128);
    maskCam->targetTexture = &mask;
    // Fills the mask once by hand, before the overlay samples it. The camera is disabled, so the
    // frames drawn later leave it out.
    maskCam->Render();

    Material dim("Test/Dim");
    dim.SetTexture("_Mask2D", &mask);
    // With alpha 1 here, a mask value of 1 gives 1 * (1 - 1) = 0 and the scene shows through,
    // while a mask value of 0 gives 1 and black covers it.
    dim.SetColor("_BackgroundColor", Color{0, 0, 0, 1});
    QuadBatch overlay;
    const Color w = Color::White();
    overlay.vertices = {{{0, 0, 0}, {0, 0}, w}, {{128, 0, 0}, {1, 0}, w}, {{128, 128, 0}, {1, 1}, w},
                        {{0, 0, 0}, {0, 0}, w}, {{128, 128, 0}, {1, 1}, w}, {{0, 128, 0}, {0, 1}, w}};
    QuadBatch::Command cmd;
    cmd.vertexCount = 6;
    cmd.material = &dim;
    overlay.commands = {cmd};
    Vec3 hole = scene3d->WorldToScreenPoint({-1, 0, 0});
    // Measured before the overlay is queued, so the later comparison uses the cube's real shade.
    // The check that it exceeds 40 keeps it distinguishable from the black of a dimmed pixel.
    Color32 undimmed = At(*DrawAndRead(scene), hole);
    ASSERT_GT(undimmed.r, 40);
    QuadQueue::Submit(&overlay);

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(At(*px, hole), undimmed)) << "seen through the hole";
    EXPECT_TRUE(Near(At(*px, scene3d->WorldToScreenPoint({1, 0, 0})), {0, 0, 0})) << "dimmed elsewhere";
}

TEST_P(Shaders, UnknownShaderLogsOnceAndDrawsAsLit) {
    testsupport::LogCapture log;
    Camera* cam = Front();
    ModelBuilder b(scene, "world");
    b.Part(PrimitiveType::Cube, {0, 0, 0}, Vec3(1), Color::White())->GetComponent<MeshRenderer>()->sharedMaterial()->shader =
        "Missing/Shader";
    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    // A second frame looks the missing shader up again; the error count must still be one.
    px = DrawAndRead(scene);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Missing/Shader"), std::string::npos);
    EXPECT_GT(At(*px, cam->WorldToScreenPoint({0, 0, 0})).r, 40) << "still drawn";
}

TEST_P(Shaders, SpritesShowTheirRectAndBillboardsFaceTheCamera) {
    Camera* cam = Front();
    Texture2D atlas(4, 2);
    atlas.filterMode = FilterMode::Point;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) atlas.SetPixel(x, y, x < 2 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
    // The rectangle starts at x = 2, where the green half begins, and its 2 texels at 2 per unit
    // make 1 unit. Around x = -1 the sprite spans -1.5 to -0.5, so the sample at -1.6 falls just
    // outside.
    Sprite green{"green", &atlas, Rect{2, 0, 2, 2}, Vec4(0), 2};  // 1 x 1 world units
    auto* sr = scene.Create("icon")->AddComponent<SpriteRenderer>();
    sr->sprite = &green;
    sr->color = Color{1, 1, 1, 1};
    sr->transform().SetPosition({-1, 0, 0});

    // A billboard seen from high above still shows its full square.
    auto* top = scene.Create("top")->AddComponent<Camera>();
    // The small z offset keeps the view direction from running exactly parallel to the world's up
    // axis, where LookAt would have no unique roll.
    top->transform().SetPosition({0, 10, 0.01f});
    top->transform().LookAt({0, 0, 0});
    top->orthographic = true;
    top->orthographicSize = 2;
    // Takes the right half of the screen and draws after the front camera, so the sprite samples
    // on the left stay untouched.
    top->rect = {0.5f, 0, 0.5f, 1};
    top->depth = 1;
    top->cullingMask = 1u << 3;
    top->backgroundColor = Color::Black();
    auto* bb = scene.Create("bar")->AddComponent<MeshRenderer>();
    bb->gameObject().layer = 3;
    bb->mesh = Mesh::Quad();
    bb->sharedMaterials = {Material::Make("Billboard", Color{0, 0, 1})};

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({-1, 0, 0})), {0, 255, 0})) << "the sprite's rect, not the atlas";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({-1.6f, 0, 0})), {0, 0, 0})) << "1 world unit wide";
    EXPECT_TRUE(Near(At(*px, top->WorldToScreenPoint({0, 0, 0})), {0, 0, 255}));
    // Steps 0.4 along the camera's own up axis, which stays on the quad just when the quad has
    // turned towards the camera.
    Vec3 edge = top->WorldToScreenPoint(top->transform().up() * 0.4f);
    EXPECT_TRUE(Near(At(*px, edge), {0, 0, 255})) << "a flat quad would be edge-on from here";
}

INSTANTIATE_TEST_SUITE_P(Gl, Shaders, BothApis(), ApiName);
