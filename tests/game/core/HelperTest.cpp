/*
 * Checks the helpers for vectors, chance, colour keys, ballistics and transforms, and the lookup
 * behind Singleton. Most cases are pure calls with results worked out by hand; the camera,
 * transform and singleton cases need a small scene. The singleton case also depends on a scene
 * step, since a destroyed object goes only then.
 */
#include <gtest/gtest.h>

#include "core/Helper.h"
#include "core/Singleton.h"
#include "engine/Scene.h"

using namespace engine;
using Internal::Core::Helper;

TEST(Helper, ForwardIgnoreY) {
    // Straight down leaves no horizontal part, and the zero vector comes back instead of a
    // division by length 0.
    EXPECT_EQ(Helper::GetForwardIgnoreY({0, 5, 0}, {0, -2, 0}), Vec3(0));
    // Without the height, (3, 0, 4) has length 5, which gives 0.6 and 0.8.
    Vec3 f = Helper::GetForwardIgnoreY({0, 5, 0}, {3, 0, 4});
    EXPECT_NEAR(f.x, 0.6f, 1e-6);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_NEAR(f.z, 0.8f, 1e-6);
}

TEST(Helper, Chances) {
    // A fixed seed makes the count repeatable. About 3000 hits are expected, and the tolerance of
    // 200 is over four standard deviations.
    engine::Random::Seed(7);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
        EXPECT_FALSE(Helper::IsPossible(0));
        EXPECT_TRUE(Helper::IsPossible(1.5f));
        hits += Helper::IsPossible(30, 100) ? 1 : 0;
    }
    EXPECT_NEAR(hits / 10000.0, 0.30, 0.02);
}

TEST(Helper, NotInRangeIsInclusive) {
    EXPECT_TRUE(Helper::NotInRange({}, Vec3(0), 1));
    // A distance of exactly 2 still counts as in range; an empty list has nothing in range, hence
    // true above.
    EXPECT_FALSE(Helper::NotInRange({Vec3(2, 0, 0)}, Vec3(0), 2));
    EXPECT_TRUE(Helper::NotInRange({Vec3(2.01f, 0, 0)}, Vec3(0), 2));
}

TEST(Helper, ColourKeys) {
    struct Case { int key; Color32 color; };
    // Red is key % 255 and green is key / 255: 300 = 1 * 255 + 45. The last usable key is 65279 =
    // 255 * 255 + 254; at 65280 green would be 256 and wraps to 0.
    const Case cases[] = {
        {0, {0, 0, 0, 255}}, {300, {45, 1, 0, 255}}, {65279, {254, 255, 0, 255}}, {65280, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::GetSRGBColor(c.key), c.color) << c.key;
    // Blue and alpha play no part in the key.
    EXPECT_EQ(Helper::GetIndexFromSRGBColor({45, 1, 7, 9}), 300);
    EXPECT_EQ(Helper::GetIndexFromSRGBColor(Helper::GetSRGBColor(65279)), 65279);
}

TEST(Helper, DecreaseClamped) {
    for (auto [in, out] : {std::pair{1, 0}, {0, 0}, {-3, 0}, {5, 4}}) {
        int v = in;
        Helper::DecreaseClamped(v);
        EXPECT_EQ(v, out) << in;
    }
}

TEST(Helper, Ballistic) {
    // On level ground the speed is sqrt(g * d / sin(2 * 45°)) = sqrt(98.1) = 9.905, split evenly
    // into 7.004 along x and y.
    Vec3 v = Helper::BallisticVelocityVector({0, 0, 0}, {10, 0, 0}, 45, {0, -9.81f, 0});
    EXPECT_NEAR(glm::length(v), 9.905f, 0.002f);
    EXPECT_NEAR(v.x, 7.004f, 0.002f);
    EXPECT_NEAR(v.y, 7.004f, 0.002f);
    EXPECT_NEAR(v.z, 0, 1e-5);
}

TEST(Helper, RayPlanePoint) {
    Scene scene;
    GameObject* go = scene.Create("cam");
    auto* cam = go->AddComponent<Camera>();
    go->transform().SetPosition({2, 10, 3});
    go->transform().SetEulerAngles({90, 0, 0});  // looking straight down
    auto p = Helper::RayPlanePoint(*cam, 0);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 2, 1e-4);
    EXPECT_NEAR(p->y, 0, 1e-4);
    EXPECT_NEAR(p->z, 3, 1e-4);
    // A level view runs parallel to the plane and never meets it; the upward view below would meet
    // it only behind the camera.
    go->transform().SetEulerAngles({0, 0, 0});
    EXPECT_FALSE(Helper::RayPlanePoint(*cam, 0));
    go->transform().SetEulerAngles({-30, 0, 0});  // upwards
    EXPECT_FALSE(Helper::RayPlanePoint(*cam, 0));
}

TEST(Helper, MimicTransformLeavesSourceAlone) {
    Scene scene;
    Transform& a = scene.Create("a")->transform();
    Transform& b = scene.Create("b")->transform();
    a.SetPosition({1, 2, 3});
    a.SetEulerAngles({0, 90, 0});
    a.SetLocalScale({2, 2, 2});
    Helper::Mimic(a, b);
    EXPECT_EQ(a.position(), Vec3(1, 2, 3));
    EXPECT_NEAR(glm::distance(b.position(), Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_EQ(b.localScale(), Vec3(2));
}

namespace {
struct Manager : Internal::Core::Singleton<Manager> {};
struct DerivedManager : Manager {};
}  // namespace

TEST(Singleton, ThisFindsCachesAndForgetsDestroyed) {
    Scene scene;
    // Finding nothing must not be remembered, as the next lookup has to see the manager added
    // after it.
    EXPECT_EQ(Manager::THIS(), nullptr);
    GameObject* go = scene.Create("m");
    auto* m = go->AddComponent<DerivedManager>();
    EXPECT_EQ(Manager::THIS(), m) << "derived classes count";
    scene.Destroy(go);
    // The destruction is completed by this step, after which the cached pointer must no longer be
    // returned.
    scene.Step(0.1f);
    EXPECT_EQ(Manager::THIS(), nullptr);
}
