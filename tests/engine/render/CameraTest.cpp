/*
 * Sends points through the camera's conversions between world, screen and viewport and back, and
 * compares the results with values worked out separately. One parameterised test covers
 * perspective and orthographic cameras, a rect that fills only part of the target, and drawing to
 * a texture instead of the screen.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct CameraCase {
    const char* name;
    bool orthographic;
    Rect rect;
    bool toTexture;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

}  // namespace

TEST_P(CameraConversions, RoundTrip) {
    const CameraCase& c = GetParam();
    Screen::width = 540;
    Screen::height = 960;
    Scene scene;
    auto* cam = scene.Create("cam")->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 6;
    cam->rect = c.rect;
    // Differs from the 540 x 960 screen in size and shape, so a conversion that used the wrong
    // target would miss.
    RenderTexture target(256, 128);
    if (c.toTexture) cam->targetTexture = &target;
    cam->transform().SetPosition({1, 8, -6});
    cam->transform().LookAt({0, 0, 2});

    // All four lie in front of the camera; behind it a perspective projection has no meaningful
    // screen point.
    const Vec3 points[] = {{0, 0, 2}, {3, 1, 5}, {-2, 0.5f, -1}, {0.3f, 4, 0}};
    for (Vec3 world : points) {
        Vec3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, glm::dot(world - cam->transform().position(), cam->transform().forward()), 1e-3f)
            << "z is the distance along forward";
        ExpectNear(cam->ScreenToWorldPoint(screen), world, 2e-3f, "screen round trip");
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, 2e-3f, "viewport round trip");
        // The pointer's ray through that pixel passes through the point.
        Ray ray = cam->ScreenPointToRay(Vec2(screen));
        Vec3 toPoint = world - ray.origin;
        // The dot product is the distance along the ray only while direction has length one.
        // Measuring from ray.origin also holds for orthographic cameras, whose rays need not start
        // at the camera.
        ExpectNear(ray.GetPoint(glm::dot(toPoint, ray.direction)), world, 2e-3f, "ray");
    }
    // The viewport's centre is where the camera looks.
    Vec3 centre = cam->ViewportToScreenPoint({0.5f, 0.5f, 1});
    // Expected are the sizes of the whole target, not of the camera's rect: PerspectiveSubRect
    // still gives 540 x 960. Its centre is at (0.25 + 0.25) * 540 = 270 and (0.5 + 0.25) * 960 =
    // 720.
    int w = c.toTexture ? 256 : 540, h = c.toTexture ? 128 : 960;
    EXPECT_EQ(cam->pixelWidth(), w);
    EXPECT_EQ(cam->pixelHeight(), h);
    EXPECT_NEAR(centre.x, (c.rect.x + c.rect.width / 2) * static_cast<float>(w), 1e-3f);
    EXPECT_NEAR(centre.y, (c.rect.y + c.rect.height / 2) * static_cast<float>(h), 1e-3f);
    ExpectNear(cam->WorldToViewportPoint(cam->transform().position() + cam->transform().forward() * 5.0f),
               Vec3(0.5f, 0.5f, 5), 1e-3f, "forward is the viewport centre");
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversions,
                         ::testing::Values(CameraCase{"Perspective", false, {0, 0, 1, 1}, false},
                                           CameraCase{"Orthographic", true, {0, 0, 1, 1}, false},
                                           CameraCase{"PerspectiveSubRect", false, {0.25f, 0.5f, 0.5f, 0.5f}, false},
                                           CameraCase{"PerspectiveTexture", false, {0, 0, 1, 1}, true},
                                           CameraCase{"OrthographicTextureSubRect", true, {0.1f, 0, 0.8f, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });
