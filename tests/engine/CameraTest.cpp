/*
 * Checks a camera's conversions between world, screen and viewport points, and the rays it casts
 * through pixels. Points are carried there and back, or compared with positions worked out by
 * hand, for perspective and orthographic views over full and partial viewports. The tests share a
 * tilted camera on a 540x960 screen, and the pixel values they expect depend on that size. In each
 * converted point, z carries depth through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "tests/engine/Near.h"

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
    // Declared before camera, whose initializer creates its object in this scene.
    Scene scene;
    Camera* camera = scene.Create("camera")->AddComponent<Camera>();
    void SetUp() override {
        // Screen size is global state, so it is set again before each test.
        Screen::width = 540;
        Screen::height = 960;
        camera->transform().SetPosition({2, 8, -6});
        camera->transform().SetEulerAngles({40, 15, 0});
    }
};

// The rect is x, y, width and height as fractions of the screen.
struct CameraSetup { const char* name; bool orthographic; Rect rect; };
const CameraSetup kSetups[] = {
    {"perspective", false, {0, 0, 1, 1}},
    {"orthographic", true, {0, 0, 1, 1}},
    {"perspective, right half", false, {0.5f, 0, 0.5f, 1}},
    {"orthographic, inset", true, {0.1f, 0.2f, 0.6f, 0.5f}},
};

}  // namespace

TEST_F(CameraTest, WorldScreenWorldRoundTripAtTheSameDepth) {
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        camera->orthographic = s.orthographic;
        camera->rect = s.rect;
        for (Vec3 world : {Vec3(0, 0, 0), Vec3(3, 1, 4), Vec3(-2, 0.5f, 10), Vec3(2, 8, 20)}) {
            Vec3 screen = camera->WorldToScreenPoint(world);
            Vec3 toCamera = world - camera->transform().position();
            // Depth is the distance projected on forward, not the straight-line distance, and it
            // holds for both projections.
            EXPECT_NEAR(screen.z, glm::dot(toCamera, camera->transform().forward()), 1e-3f) << "z is the depth along forward";
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 2e-3f));
            Vec3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 2e-3f));
            EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), screen, 1e-2f));
        }
    }
}

TEST_F(CameraTest, RayThroughTheScreenCentreGoesAlongForward) {
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        camera->orthographic = s.orthographic;
        camera->rect = s.rect;
        // The viewport's centre, not the screen's: for the right half it is pixel (405, 480), for
        // the inset (216, 432).
        Vec2 centre = Vec2(camera->ViewportToScreenPoint({0.5f, 0.5f, 0}));
        Ray ray = camera->ScreenPointToRay(centre);
        const Transform& t = camera->transform();
        EXPECT_TRUE(Near(ray.direction, t.forward(), 1e-4f));
        EXPECT_TRUE(Near(ray.origin, t.position() + t.forward() * camera->nearClipPlane, 1e-3f));
        // Any other pixel: through the world point that pixel shows.
        Vec3 world = camera->ScreenToWorldPoint({centre.x + 40, centre.y - 100, 12});
        Ray off = camera->ScreenPointToRay({centre.x + 40, centre.y - 100});
        // Projects the world point onto the ray, which needs a unit direction. If the result
        // equals the point, the ray passes through it.
        Vec3 closest = off.origin + off.direction * glm::dot(world - off.origin, off.direction);
        EXPECT_TRUE(Near(closest, world, 2e-3f));
        // Orthographic rays are parallel, so moving off centre shifts the origin but not the
        // direction.
        if (s.orthographic) {
            EXPECT_TRUE(Near(off.direction, t.forward()));
        }
    }
}

TEST_F(CameraTest, ViewportAndScreenWithACameraRect) {
    // Covers pixels 270 to 540 across and 240 to 720 up, the source of the numbers below.
    camera->rect = {0.5f, 0.25f, 0.5f, 0.5f};
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({0, 0, 3}), {270, 240, 3}, 1e-3f));
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({1, 1, 3}), {540, 720, 3}, 1e-3f));
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({405, 480, 7}), {0.5f, 0.5f, 7}, 1e-5f));
    // (0 - 270) / 270 is -1 and (0 - 240) / 480 is -0.5; the result is not clamped.
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({0, 0, 0}), {-1, -0.5f, 0}, 1e-5f)) << "outside the rect is outside 0..1";
    // Follows the camera's rect, not the whole screen.
    EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 480.0f);

    // The frustum edges land on the viewport edges.
    camera->transform().SetPosition({0, 0, 0});
    // Quat takes w first, so this is no rotation and the camera looks along +z.
    camera->transform().SetRotation(Quat(1, 0, 0, 0));
    // The field of view is vertical and spans both halves, hence the halved angle; width follows
    // from the aspect.
    float depth = 10, halfHeight = depth * std::tan(glm::radians(camera->fieldOfView / 2));
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({halfHeight * camera->aspect(), halfHeight, depth}), {1, 1, depth}, 1e-4f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, depth}), {405, 480, depth}, 1e-2f));
    camera->orthographic = true;
    camera->orthographicSize = 4;
    // orthographicSize is half the visible height, so y = 4 is the top edge and x = -4 * aspect
    // the left one, at any depth.
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({-4 * camera->aspect(), 4, 2}), {0, 1, 2}, 1e-4f));
}
