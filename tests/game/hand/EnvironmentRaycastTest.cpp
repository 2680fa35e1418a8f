/*
 * Checks which colliders a pointer ray reports and when a repeated cast runs. A test points the
 * mouse at a pixel, starts or forces a cast with a layer mask, steps the scene and reads the hits
 * that the record callback gathered in reports. A forced cast adds at most one report, while a
 * running check adds one per frame that hits something, until it is stopped, replaced or its
 * object is switched off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "hand/EnvironmentRaycast.h"
#include "tests/engine/Support.h"

namespace hand_test {
namespace {

using Internal::Raycast::EnvironmentRaycast;

constexpr int kGroundLayer = 8;
constexpr int kCrateLayer = 9;

// A camera looking down at the origin over a ground slab whose top is y = 0, with a crate on
// its own layer standing in the middle of the view.
struct EnvironmentRaycastTest : ::testing::Test {
    engine::Scene scene;
    // Built on the scene, so it is declared after it and is gone before the scene is destroyed.
    std::unique_ptr<engine::PhysicsWorld> physics = std::make_unique<engine::PhysicsWorld>(scene);
    engine::Camera* cam = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* crate = nullptr;
    EnvironmentRaycast* ray = nullptr;

    struct Report {
        engine::Vec3 point;
        engine::GameObject* hit;
    };
    std::vector<Report> reports;
    Internal::Raycast::OnPositionFound record = [this](engine::Vec3 p, engine::GameObject* hit) { reports.push_back({p, hit}); };

    EnvironmentRaycastTest() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::GameObject* camObject = scene.Create("Camera");
        camObject->transform().SetPosition(engine::Vec3(0, 10, -10));
        camObject->transform().LookAt(engine::Vec3(0));
        cam = camObject->AddComponent<engine::Camera>();
        // Centre -0.5 with height 1 puts the top face at y = 0; the crate, centred at 1 with
        // height 2, stands on it from 0 to 2.
        ground = Box("Ground", kGroundLayer, engine::Vec3(0, -0.5f, 0), engine::Vec3(40, 1, 40));
        crate = Box("Crate", kCrateLayer, engine::Vec3(0, 1, 0), engine::Vec3(2, 2, 2));
        ray = scene.Create("Rays")->AddComponent<EnvironmentRaycast>();
        // The middle pixel looks straight at the origin. From (0, 10, -10) the ray meets the
        // crate's near face at (0, 1, -1); with the crate masked out it reaches the ground at (0,
        // 0, 0).
        PointAt(engine::Vec2(540, 960));
    }
    ~EnvironmentRaycastTest() override { physics.reset(); }

    engine::GameObject* Box(const char* name, int layer, engine::Vec3 at, engine::Vec3 size) {
        engine::GameObject* go = scene.Create(name);
        go->layer = layer;
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // Moves the pointer without stepping the scene, so a running check sees the new place at the
    // next Frame.
    void PointAt(engine::Vec2 screen) {
        scene.input.BeginFrame();
        scene.input.PointerMove(screen);
    }
    void Frame() { scene.Step(testsupport::kDisplayFrame); }
};

TEST_F(EnvironmentRaycastTest, TheLayerMaskDecidesWhatTheRayMayHit) {
    struct Case {
        std::uint32_t mask;
        engine::GameObject* EnvironmentRaycastTest::*expected;  // null member: nothing reported
        // Expected height of the hit; -1 asks only for a point above the ground, as the crate is
        // struck on its side.
        float y;
    };
    // Each mask bit is a layer number: bit 8 is the ground and bit 9 the crate. No collider here
    // is on layer 3, and 0 selects no layer, so both must report nothing.
    const Case cases[] = {
        {1u << kGroundLayer, &EnvironmentRaycastTest::ground, 0},  // the crate is passed through
        {1u << kCrateLayer, &EnvironmentRaycastTest::crate, -1},
        {(1u << kGroundLayer) | (1u << kCrateLayer), &EnvironmentRaycastTest::crate, -1},
        {1u << 3, nullptr, 0},
        {0, nullptr, 0},
    };
    for (const Case& c : cases) {
        reports.clear();
        ray->ForceUpdate(cam, c.mask, record);
        if (!c.expected) {
            EXPECT_TRUE(reports.empty()) << c.mask;
            continue;
        }
        // Asserted, not just expected, because reports[0] is read next.
        ASSERT_EQ(reports.size(), 1u) << c.mask;
        EXPECT_EQ(reports[0].hit, this->*c.expected) << c.mask;
        if (c.y >= 0) EXPECT_NEAR(reports[0].point.y, c.y, 1e-3f);
        else EXPECT_GT(reports[0].point.y, 0.0f);
    }
}

TEST_F(EnvironmentRaycastTest, ACheckCastsAtOnceThenOncePerFrameWhereverThePointerIs) {
    const std::uint32_t groundOnly = 1u << kGroundLayer;
    ray->StartChecking(cam, groundOnly, record);
    ASSERT_EQ(reports.size(), 1u);  // the first cast runs inside StartChecking
    EXPECT_TRUE(ray->IsChecking());
    Frame();
    EXPECT_EQ(reports.size(), 2u);
    PointAt(engine::Vec2(900, 700));
    Frame();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_GT(reports[2].point.x, reports[1].point.x + 1);  // it follows the pointer
    EXPECT_NEAR(reports[2].point.y, 0, 1e-3f);

    // Pointing at the sky reports nothing and changes nothing.
    PointAt(engine::Vec2(540, 1919));
    Frame();
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_TRUE(ray->IsChecking());

    // The second stop must do no harm. The pointer then returns to the ground, so the silence in
    // the next two frames comes from the stop and not from aiming at the sky.
    ray->StopChecking();
    ray->StopChecking();
    PointAt(engine::Vec2(540, 960));
    Frame();
    Frame();
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_FALSE(ray->IsChecking());
}

TEST_F(EnvironmentRaycastTest, ASecondStartReplacesTheRunningCheck) {
    int older = 0;
    ray->StartChecking(cam, 1u << kGroundLayer, [&](engine::Vec3, engine::GameObject*) { ++older; });
    ray->StartChecking(cam, 1u << kGroundLayer, record);
    for (int i = 0; i < 5; ++i) Frame();
    // The replaced callback got just the cast made inside its own StartChecking; the five frames
    // went to the newer one, 1 + 5 = 6.
    EXPECT_EQ(older, 1);
    EXPECT_EQ(reports.size(), 6u);  // one at the start, one per frame: a single routine
    EXPECT_EQ(scene.routines.count(), 1u);

    // ForceUpdate casts on its own and leaves the check alone.
    ray->ForceUpdate(cam, 1u << kCrateLayer, record);
    EXPECT_EQ(reports.back().hit, crate);
    Frame();
    // The frame casts with the ground mask given to StartChecking, not with the crate mask of the
    // forced cast.
    EXPECT_EQ(reports.back().hit, ground);
}

TEST_F(EnvironmentRaycastTest, SwitchingTheObjectOffEndsTheCheck) {
    ray->StartChecking(cam, 1u << kGroundLayer, record);
    ray->gameObject().SetActive(false);
    Frame();
    // Switching on again does not resume the check: the single report is the cast made inside
    // StartChecking.
    ray->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(ray->IsChecking());
}

}  // namespace
}  // namespace hand_test
