/*
 * Checks cameras that draw into a RenderTexture instead of the window. The first test renders one
 * by hand and follows the texture through its life: empty before the first Render, filled, written
 * to a file, released and empty again. The second leaves the drawing to the frame, where one
 * camera's picture becomes the material texture of a quad seen by another. Both run on desktop GL
 * and GLES.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GlFixture.h"
#include "engine/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/Support.h"

using namespace engine;
using namespace engine::test;

namespace {
class RenderTextures : public GlFixture {};
}  // namespace

TEST_P(RenderTextures, HandDrivenCameraDrawsOnlyItsLayerIntoTheTexture) {
    ModelBuilder b(scene, "objects");
    GameObject* highlighted = b.Part(PrimitiveType::Cube, {-1, 0, 0}, Vec3(1), Color::White());
    highlighted->layer = 1;
    b.Part(PrimitiveType::Cube, {1, 0, 0}, Vec3(1), Color::White());

    auto* cam = scene.Create("mask camera")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // Bit 1 selects layer 1, so the mask shows the highlighted cube and leaves out its neighbour.
    cam->cullingMask = 1u << 1;
    cam->backgroundColor = Color::Clear();
    // Switched off, the camera is skipped by the frame, yet an explicit Render still works. The
    // frame drawn later relies on this, as does the count of one render request.
    cam->SetEnabled(false);
    RenderTexture mask(64, 32);
    cam->targetTexture = &mask;

    // Reading a texture that has not been drawn to must give clear pixels rather than fail.
    std::unique_ptr<Texture2D> before = mask.ToTexture2D();
    for (Color32 c : before->pixels()) ASSERT_EQ(c.a, 0) << "nothing drawn before Render";

    cam->Render();
    std::unique_ptr<Texture2D> px = mask.ToTexture2D();
    EXPECT_TRUE(mask.IsCreated());
    Vec3 inside = cam->WorldToScreenPoint({-1, 0, 0});
    EXPECT_EQ(At(*px, inside).a, 255);
    EXPECT_EQ(At(*px, cam->WorldToScreenPoint({1, 0, 0})).a, 0) << "the layer-0 cube is not in the mask";
    // Every set pixel lies inside the highlighted cube's square on screen.
    Vec3 lo = cam->WorldToScreenPoint({-1.5f, -0.5f, 0}), hi = cam->WorldToScreenPoint({-0.5f, 0.5f, 0});
    int set = 0;
    for (int y = 0; y < px->height(); ++y)
        for (int x = 0; x < px->width(); ++x)
            if (px->GetPixel(x, y).a != 0) {
                ++set;
                // The one pixel of slack at the low edges allows for rounding where an edge falls
                // on a pixel boundary.
                EXPECT_TRUE(x >= lo.x - 1 && x <= hi.x && y >= lo.y - 1 && y <= hi.y) << x << "," << y;
            }
    // The square should hold 8 * 8 = 64 pixels; the tolerance of 16 equals two of its rows. It
    // also catches a mask that is nearly empty, which the check on single pixels would let
    // through.
    EXPECT_NEAR(set, (hi.x - lo.x) * (hi.y - lo.y), 2 * (hi.x - lo.x));

    std::unique_ptr<Texture2D> screen = DrawAndRead(scene);
    for (Color32 c : screen->pixels()) ASSERT_EQ(c, (Color32{0, 0, 0, 255})) << "the frame leaves a switched-off camera out";
    EXPECT_EQ(cam->renderRequests(), 1u);

    testsupport::TempDir dir("deckfront-mask");
    ASSERT_TRUE(mask.WriteToFile((dir / "mask.png").string()));
    EXPECT_GT(std::filesystem::file_size(dir / "mask.png"), 0u);

    mask.Release();
    EXPECT_FALSE(mask.IsCreated());
    std::unique_ptr<Texture2D> released = mask.ToTexture2D();
    for (Color32 c : released->pixels()) ASSERT_EQ(c.a, 0) << "released storage reads empty";
}

TEST_P(RenderTextures, FrameCameraWithATargetLeavesTheScreenAndTextureFeedsAMaterial) {
    auto* cam = scene.Create("minimap")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    cam->backgroundColor = Color{1, 0, 0};
    RenderTexture target(16, 16, 16);
    cam->targetTexture = &target;
    // A second camera shows a quad textured with the first camera's picture.
    auto* viewer = scene.Create("viewer")->AddComponent<Camera>();
    viewer->transform().SetPosition({0, 0, -10});
    viewer->orthographic = true;
    viewer->orthographicSize = 1;
    // Depth orders the cameras: the viewer has to come after the minimap camera, so that the
    // texture holds this frame's picture when the quad samples it.
    viewer->depth = 1;
    // Only layer 2, where the quad is put below, is visible to the viewer.
    viewer->cullingMask = 1u << 2;
    viewer->backgroundColor = Color::Black();
    ModelBuilder b(scene, "screen");
    GameObject* quad = b.Part(PrimitiveType::Quad, {0, 0, 0}, Vec3(1), Color::White());
    quad->layer = 2;
    auto tv = Material::Make("Unlit", Color::White());
    tv->SetTexture("_MainTex", &target);
    quad->GetComponent<MeshRenderer>()->sharedMaterials = {tv};

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    // With 2 units over 128 pixels the quad spans 32 to 96, so the centre shows the texture and
    // (2, 2) shows the viewer's own black background.
    EXPECT_TRUE(Near(px->GetPixel(64, 64), {255, 0, 0})) << "the quad shows the target's red";
    EXPECT_TRUE(Near(px->GetPixel(2, 2), {0, 0, 0})) << "the red camera drew into its texture only";
}

INSTANTIATE_TEST_SUITE_P(Gl, RenderTextures, BothApis(), ApiName);
