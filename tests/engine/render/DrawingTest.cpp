/*
 * Draws small scenes through the real GL backend and checks single pixels of the picture read
 * back. A test builds cameras and renderers in the fixture's scene, calls DrawAndRead, and finds
 * its pixels by projecting world points through the camera, so most expectations are written in
 * world units. Colours are compared with a tolerance where the value is known and by order where
 * lighting decides it. The suite runs for both GL APIs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GlFixture.h"
#include "engine/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"

using namespace engine;
using namespace engine::test;

namespace {

class Drawing : public GlFixture {
protected:
    // Position comes first because LookAt turns the camera from where it stands.
    Camera* MakeCamera(const char* name, Vec3 position, Vec3 lookAt) {
        auto* cam = scene.Create(name)->AddComponent<Camera>();
        cam->transform().SetPosition(position);
        cam->transform().LookAt(lookAt);
        return cam;
    }
    // An orthographic camera at z = -10 looking along +Z, 4 world units tall.
    Camera* FrontCamera() {
        Camera* cam = MakeCamera("front", {0, 0, -10}, {0, 0, 0});
        cam->orthographic = true;
        cam->orthographicSize = 2;
        cam->backgroundColor = Color::Black();
        return cam;
    }
};

}  // namespace

TEST_P(Drawing, RedCubeOnGreyPlaneUnderALight) {
    Camera* cam = MakeCamera("cam", {0, 7, -7}, {0, 0, 0});
    cam->backgroundColor = Color{0.2f, 0.4f, 0.8f, 1};
    // Pitched 50 degrees down and turned aside, so the cube's top and its front receive different
    // amounts of light.
    scene.Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
    ModelBuilder b(scene, "world");
    b.Part(PrimitiveType::Plane, {0, 0, 0}, Vec3(1), Color{0.5f, 0.5f, 0.5f});
    b.Part(PrimitiveType::Cube, {0, 0.5f, 0}, Vec3(1.5f), Color{0.9f, 0.1f, 0.1f});

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    // The cube's centre is inside it; the pixel shows the surface in front of that point.
    Color32 cube = At(*px, cam->WorldToScreenPoint({0, 0.5f, 0}));
    EXPECT_GT(cube.r, 120);
    EXPECT_LT(cube.g, cube.r / 3);
    EXPECT_LT(cube.b, cube.r / 3);
    // Well away from the cube, which reaches 0.75 from the middle, so this pixel is bare plane.
    Color32 ground = At(*px, cam->WorldToScreenPoint({4.5f, 0, 4.5f}));
    EXPECT_GT(ground.r, 60);
    EXPECT_LT(std::abs(ground.r - ground.g), 10) << "grey";
    EXPECT_LT(std::abs(ground.g - ground.b), 25) << "grey, a little blue from the ambient light";
    // Near the top edge, above the plane. The background 0.2, 0.4, 0.8 times 255 gives 51, 102,
    // 204.
    EXPECT_TRUE(Near(px->GetPixel(64, 126), {51, 102, 204})) << "the sky is the camera's background";
    // The lit top of the cube is brighter than its shaded side.
    Color32 top = At(*px, cam->WorldToScreenPoint({0, 1.24f, 0.3f}));
    Color32 side = At(*px, cam->WorldToScreenPoint({0, 0.3f, -0.76f}));
    EXPECT_NE(top.r, side.r) << "light direction makes faces differ";
}

// A face turned towards the light shades alike whatever scale brought it there: mirrored, or
// stretched along one axis (where the face's normal is not the model matrix times the normal).
TEST_P(Drawing, MirroredAndStretchedFacesShadeLikeAPlainFaceOfTheirDirection) {
    Camera* cam = FrontCamera();
    // Six world units tall instead of four, to make room for two rows of cubes.
    cam->orthographicSize = 3;
    scene.Create("sun")->AddComponent<Light>();  // shines along +Z, onto the faces seen
    const Color red{0.45f, 0.1f, 0.1f};
    ModelBuilder b(scene, "cubes");
    b.Part(PrimitiveType::Cube, {-1.8f, 1.2f, 0}, Vec3(1), red);
    // The scale of -1 on x mirrors the cube, which reverses the winding of its triangles.
    b.Part(PrimitiveType::Cube, {0.6f, 1.2f, 0}, {-1, 1, 1}, red);
    GameObject* stretch = scene.Create("stretch");
    stretch->transform().SetPosition({0.6f, -1.4f, 0});
    stretch->transform().SetLocalScale({2.2f, 1, 1});
    // Turned by 30 degrees inside a parent stretched 2.2 times along x. Rotation under an uneven
    // scale shears the cube, so its face no longer points 30 degrees aside.
    GameObject* turned = b.Part(PrimitiveType::Cube, {0, 0, 0}, Vec3(0.8f), red, {0, 30, 0}, &stretch->transform());

    // The stretched face's true direction, and a plain cube turned to face that way.
    const Mat4& m = turned->transform().localToWorldMatrix();
    // Normals follow the inverse transpose. The x part shrinks by 2.2 where the surface grows, so
    // the 30 degrees become about 15; the plain matrix would give about 52.
    const Vec3 normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(m))) * Vec3(0, 0, -1));
    // The front face looks along -Z at yaw 0, hence both signs are turned before taking the angle.
    const float yaw = glm::degrees(std::atan2(-normal.x, -normal.z));
    b.Part(PrimitiveType::Cube, {-1.8f, -1.4f, 0}, Vec3(0.8f), red, {0, yaw, 0});

    // Culling back faces must keep a mirrored model's outside, whose faces wind the other way.
    for (bool cull : {false, true}) {
        SCOPED_TRACE(cull ? "back faces culled" : "both sides drawn");
        b.MaterialFor(red)->cullBackFaces = cull;
        std::unique_ptr<Texture2D> px = DrawAndRead(scene);
        // A plain cube's front face, half a unit before its centre, gives the brightness the
        // mirrored one must match.
        const Color32 plain = At(*px, cam->WorldToScreenPoint({-1.8f, 1.2f, -0.5f}));
        EXPECT_GT(plain.r, 100) << "a face towards the light is bright";
        EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({0.6f, 1.2f, -0.5f})), plain)) << "mirrored";
        // The view is orthographic along Z, so the point's depth does not move the pixel; x and y
        // alone pick the turned cube.
        const Color32 reference = At(*px, cam->WorldToScreenPoint({-1.8f, -1.4f, -0.3f}));
        EXPECT_LT(reference.r, plain.r) << "turned away a little";
        // The centre of the face in the cube's own space, carried through the stretched parent
        // into the world.
        EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint(turned->transform().TransformPoint({0, 0, -0.5f}))), reference))
            << "stretched";
    }
}

TEST_P(Drawing, SlotBlocksBeatTheRendererBlockWhichBeatsTheMaterial) {
    Camera* cam = FrontCamera();
    auto mesh = std::make_shared<Mesh>();
    // The last argument is the submesh, which pairs each cube with the material slot of the same
    // index: left is 0, right is 1.
    mesh->Append(*Mesh::Cube(), glm::translate(Mat4(1), {-1, 0, 0}), 0);
    mesh->Append(*Mesh::Cube(), glm::translate(Mat4(1), {1, 0, 0}), 1);
    auto white = Material::Make("Unlit", Color::White());
    auto* r = scene.Create("two slots")->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterials = {white, white};
    auto* plain = scene.Create("plain")->AddComponent<MeshRenderer>();
    plain->mesh = Mesh::Cube();
    // Shares the white material, so a property block that wrote into the material itself would
    // colour this cube too.
    plain->sharedMaterials = {white};
    plain->transform().SetPosition({0, 1.5f, 0});
    MaterialPropertyBlock mpb;
    mpb.SetColor("_BaseColor", Color{0, 1, 0});
    r->SetPropertyBlock(mpb);
    mpb.SetColor("_BaseColor", Color{0, 0, 1});
    // The same block object, now blue, is set for slot 1 only. Slot 0 must stay green, so the
    // renderer may not keep referring to the caller's block.
    r->SetPropertyBlock(mpb, 1);

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({-1, 0, 0})), {0, 255, 0})) << "slot 0: the renderer block";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({1, 0, 0})), {0, 0, 255})) << "slot 1: its own block";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({0, 1.5f, 0})), {255, 255, 255}))
        << "another renderer of the same material is untouched";
}

TEST_P(Drawing, HealthBarFillsUpToFillWithFillColor) {
    Camera* cam = FrontCamera();
    auto bar = Material::Make("HealthBar", Color::White());
    bar->SetColor("_BackgroundColor", Color{0.1f, 0.1f, 0.1f, 1});
    auto* r = scene.Create("bar")->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Quad();
    r->sharedMaterials = {bar};
    r->transform().SetLocalScale({4, 1, 1});
    MaterialPropertyBlock mpb;
    // The bar is 4 wide, from x = -2 to 2, so a fill of 0.25 ends at -2 + 0.25 * 4 = -1. The
    // samples at -1.8 and -0.8 lie on either side of that edge.
    mpb.SetFloat("_Fill", 0.25f);
    mpb.SetColor("_FillColor", Color{1, 0, 0});
    r->SetPropertyBlock(mpb, 0);

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({-1.8f, 0, 0})), {255, 0, 0})) << "inside the first quarter";
    // The background's 0.1 * 255 is 25.5, which rounds to 26.
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({-0.8f, 0, 0})), {26, 26, 26})) << "past the fill";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({1.8f, 0, 0})), {26, 26, 26}));
}

TEST_P(Drawing, CamerasDrawInDepthOrderInTheirViewports) {
    Camera* full = FrontCamera();
    full->backgroundColor = Color{0, 0, 1};
    Camera* left = FrontCamera();
    left->backgroundColor = Color{0, 1, 0};
    // The left half of the target, which is 128 pixels wide: x = 20 falls inside it and x = 100
    // outside.
    left->rect = {0, 0, 0.5f, 1};
    full->depth = 0;
    left->depth = 1;
    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    // The higher depth draws later, so the half-width camera's green covers the blue there.
    EXPECT_TRUE(Near(px->GetPixel(20, 64), {0, 255, 0}));
    EXPECT_TRUE(Near(px->GetPixel(100, 64), {0, 0, 255}));
    // Clearing to its background is enough for the later camera to cover the earlier one, as
    // neither has anything to draw.
    left->depth = -1;  // now the full-screen camera draws last and covers it
    px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(20, 64), {0, 0, 255}));
}

TEST_P(Drawing, ParticlesShowAsBillboardsInTheirColour) {
    Camera* cam = MakeCamera("cam", {0, 3, -5}, {0, 0, 0});
    cam->backgroundColor = Color::Black();
    auto* ps = scene.Create("burst")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // Stopped and cleared, so the one particle emitted below is the only one in the picture.
    ps->Stop(true);
    // Without speed the particle stays at the origin, where the first sample looks.
    ps->main.startSpeed = 0;
    ps->main.startSize = 1.5f;
    ps->main.startColor = Color{1, 1, 0};
    ps->Emit(1);
    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({0, 0, 0})), {255, 255, 0}, 8));
    // A size of 1.5 reaches 0.75 from the centre, so 1.5 to the side must show the black
    // background.
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({1.5f, 0, 0})), {0, 0, 0})) << "beyond the particle";
}

TEST_P(Drawing, VolumeWeightBlendsItsTintIn) {
    FrontCamera()->backgroundColor = Color{0, 0, 1};
    auto* volume = scene.Create("aim")->AddComponent<PostProcessVolume>();
    // Alpha is the share of the tint at full weight: blue mixed half and half with red gives about
    // 128, 0, 128.
    volume->tint = Color{1, 0, 0, 0.5f};
    volume->vignetteIntensity = 1;
    // At weight 0 the volume must change nothing, although its tint and vignette are both set.
    volume->weight = 0;
    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(64, 64), {0, 0, 255}));
    EXPECT_TRUE(Near(px->GetPixel(1, 1), {0, 0, 255})) << "weight 0: no vignette either";
    volume->weight = 1;
    px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(64, 64), {128, 0, 128}, 4)) << "half red at the centre";
    // The corner is compared with a limit only, because tint and vignette both lower its blue.
    EXPECT_LT(px->GetPixel(1, 1).b, 40) << "the rim darkens";
}

INSTANTIATE_TEST_SUITE_P(Gl, Drawing, BothApis(), ApiName);
