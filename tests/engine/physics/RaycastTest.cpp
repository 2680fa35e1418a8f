/*
 * Checks that Physics::Raycast reports the right point, normal, distance and collider for rays
 * whose answers can be worked out by hand. The fixture owns the scene and its PhysicsWorld; the
 * tests put colliders into the scene and cast without handing the world over. Many queries follow
 * a change with no scene step between, so moves, resizes and enabling have to count at once. A
 * table drives the box shapes, and the other tests cover filtering, joining and leaving, bodies
 * with several colliders and a scene without a world.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Leaves room for float rounding, yet is far smaller than the error a wrong face or an ignored
// scale would give.
constexpr float kExact = 1e-3f;

// Compares each component by itself, so a failure shows which axis is off.
void ExpectVec(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One box, one ray and the expected hit: point, normal and distance are the answer, the other
// fields set up the scene.
struct BoxRayCase {
    const char* name;
    Vec3 position;
    Vec3 eulerDegrees;
    Vec3 scale;
    Vec3 size;
    Vec3 center;
    Ray ray;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BoxRayCase& c, std::ostream* os) { *os << c.name; }

// Distances are in world units even if the ray direction is not of unit length: the second case
// uses (2, 0, 0) and still expects 4.5. In the scaled case a depth of 1 times 3 puts the front
// face at z = -1.5, which is 8.5 from z = -10. In the 45 degree case the face lies where x + z =
// -1.41421; the ray starts at a sum of -9.5, so it moves 4.04289 along both axes, a distance of
// 5.71751.
const BoxRayCase kBoxCases[] = {
    {"straight down onto the top face", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0},
     {{0.3f, 10, -0.4f}, {0, -1, 0}}, {0.3f, 1, -0.4f}, {0, 1, 0}, 9},
    {"along +X onto the left face", {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 3, 1}, {0, 0, 0},
     {{0, 0.2f, 0}, {2, 0, 0}}, {4.5f, 0.2f, 0}, {-1, 0, 0}, 4.5f},
    {"scaled box", {0, 0, 0}, {0, 0, 0}, {2, 0.5f, 3}, {1, 1, 1}, {0, 0, 0},
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -1.5f}, {0, 0, -1}, 8.5f},
    {"centre offset", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 2, 0},
     {{0, 10, 0}, {0, -1, 0}}, {0, 2.5f, 0}, {0, 1, 0}, 7.5f},
    {"turned a quarter about Y", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {4, 1, 1}, {0, 0, 0},
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -2}, {0, 0, -1}, 8},
    {"turned 45 degrees, hit on an edge-on face", {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0},
     {{-5, 0, -4.5f}, {1, 0, 1}}, {-0.95711f, 0, -0.45711f}, {-0.70710678f, 0, -0.70710678f}, 5.71751f},
};

}  // namespace

class BoxRaycast : public PhysicsFixture, public ::testing::WithParamInterface<BoxRayCase> {};

TEST_P(BoxRaycast, HitsTheFaceExactly) {
    const BoxRayCase& c = GetParam();
    BoxCollider* box = Box("box", c.position, c.size);
    // Rotation, scale and centre are set after the collider has joined the world, so the cast
    // below also needs these late changes to have reached it.
    box->transform().SetEulerAngles(c.eulerDegrees);
    box->transform().SetLocalScale(c.scale);
    box->SetCenter(c.center);

    std::optional<RaycastHit> hit = Physics::Raycast(c.ray);
    ASSERT_TRUE(hit) << c.name;
    ExpectVec(hit->point, c.point, kExact, c.name);
    ExpectVec(hit->normal, c.normal, kExact, c.name);
    EXPECT_NEAR(hit->distance, c.distance, kExact) << c.name;
    EXPECT_EQ(hit->collider, box);
    EXPECT_EQ(hit->gameObject, &box->gameObject());
}

// GoogleTest accepts only letters, digits and underscores in these names, while the case names
// hold spaces and signs, hence CaseName.
INSTANTIATE_TEST_SUITE_P(Shapes, BoxRaycast, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(PhysicsFixture, RayHitsSphereAndCapsuleSurfaces) {
    GameObject* ball = scene.Create("ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->AddComponent<SphereCollider>()->SetRadius(2);
    std::optional<RaycastHit> hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, kExact);
    ExpectVec(hit->normal, {0, 0, -1}, kExact, "sphere");

    GameObject* pill = scene.Create("pill");
    pill->transform().SetPosition({10, 0, 0});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    hit = Physics::Raycast({{10, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // Height 3 is the whole length, so the top is at 1.5. Were the caps of radius 0.5 added on top
    // of it, the hit would be at 2.
    EXPECT_NEAR(hit->point.y, 1.5f, kExact) << "height counts the caps";
    EXPECT_EQ(hit->collider, capsule);
}

TEST_F(PhysicsFixture, LayerMaskAndTriggersFilterHits) {
    BoxCollider* near = Box("near", {0, 0, 5}, {1, 1, 1}, 3);
    BoxCollider* far = Box("far", {0, 0, 10}, {1, 1, 1}, 0);
    BoxCollider* trigger = Box("trigger", {0, 0, 2}, {1, 1, 1}, 0);
    // Along the ray the trigger comes first, then near, then far, so each filter that drops one
    // box exposes the next.
    trigger->SetTrigger(true);
    Ray ray{{0, 0, 0}, {0, 0, 1}};

    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        Collider* expected;
    };
    // With mask ~(1u << 3) near is dropped and far is hit; with only layer 0 and triggers
    // included, the trigger wins because it is closest.
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Ignore, near},
        {1u << 3, QueryTriggers::Ignore, near},
        {~(1u << 3), QueryTriggers::Ignore, far},
        {1u << 0, QueryTriggers::Collide, trigger},
        {1u << 5, QueryTriggers::Collide, nullptr},
        {0, QueryTriggers::Collide, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<RaycastHit> hit = Physics::Raycast(ray, 100, c.mask, c.triggers);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << "mask " << c.mask;
    }
    // The near box's face is at 4.5. The trigger's face at 1.5 is within reach, so this also
    // relies on the default query passing over triggers.
    EXPECT_FALSE(Physics::Raycast(ray, 4.4f)) << "the near box lies beyond the distance";

    near->gameObject().layer = 0;
    std::optional<RaycastHit> hit = Physics::Raycast(ray, 100, 1u << 0);
    EXPECT_EQ(hit ? hit->collider : nullptr, near) << "a layer change counts at once";
}

TEST_F(PhysicsFixture, CollidersLeaveAndRejoinTheWorld) {
    BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    // Queries anew on each call, so every check below sees the world as it is at that moment.
    auto hits = [&] { return Physics::Raycast(ray).has_value(); };
    ASSERT_TRUE(hits());

    box->SetEnabled(false);
    EXPECT_FALSE(hits()) << "disabled";
    box->SetEnabled(true);
    EXPECT_TRUE(hits()) << "enabled again";

    box->gameObject().SetActive(false);
    EXPECT_FALSE(hits()) << "object deactivated";
    box->gameObject().SetActive(true);
    EXPECT_TRUE(hits()) << "object activated";

    box->transform().SetPosition({3, 0, 5});
    EXPECT_FALSE(hits()) << "moved out of the ray";
    box->transform().SetPosition({0, 0, 7});
    std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit) << "moved back";
    // The box is 1 deep and centred at z = 7, so its front face is at 6.5.
    EXPECT_NEAR(hit->distance, 6.5f, kExact);

    scene.Destroy(&box->gameObject());
    // Destruction is checked after a step, unlike the changes above, which are checked straight
    // away.
    scene.Step(kStep);
    EXPECT_FALSE(hits()) << "destroyed";
    EXPECT_EQ(world->colliderCount(), 0);
}

TEST_F(PhysicsFixture, RayReportsWhichColliderOfABodyItHit) {
    GameObject* go = scene.Create("body");
    auto* lower = go->AddComponent<BoxCollider>();
    auto* upper = go->AddComponent<BoxCollider>();
    upper->SetCenter({0, 2, 0});
    // The body is added last and takes over the two colliders already on the object; colliderCount
    // then no longer includes them.
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    ASSERT_TRUE(rb->inWorld());
    EXPECT_EQ(world->colliderCount(), 0) << "both colliders belong to the body";

    std::optional<RaycastHit> hit = Physics::Raycast({{-5, 2, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, upper);
    // The upper box is centred at y = 2 and the lower at 0, so the height of the ray alone decides
    // which one is reported.
    hit = Physics::Raycast({{-5, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, lower);
    EXPECT_EQ(hit->collider->attachedRigidbody(), rb);

    // Disabling the body hands its colliders back to the world, and a hit must still name the
    // right one.
    rb->SetEnabled(false);
    EXPECT_EQ(world->colliderCount(), 2) << "without the body they stand as static colliders";
    hit = Physics::Raycast({{-5, 2, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, upper);
}

TEST(PhysicsWithoutWorld, RaycastFindsNothing) {
    Scene scene;
    GameObject* go = scene.Create("box");
    go->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}));
    // Declared after the scene, so it is destroyed before it.
    PhysicsWorld world(scene);
    EXPECT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}})) << "colliders made before the world are adopted";
}

TEST_F(PhysicsFixture, ResizedOrRescaledCollidersAreHitAtTheirNewSurface) {
    BoxCollider* standalone = Box("standalone", {0, 0, 10}, {1, 1, 1});
    BoxCollider* member = Box("member", {5, 0, 10}, {1, 1, 1});
    // Kinematic, so that gravity does not pull the box out of the ray when the world steps at the
    // end.
    member->gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    auto distanceTo = [&](float x) {
        std::optional<RaycastHit> hit = Physics::Raycast({{x, 0, 0}, {0, 0, 1}});
        // A miss gives -1, which fails the distance checks without reading an empty result.
        return hit ? hit->distance : -1.0f;
    };
    ASSERT_NEAR(distanceTo(0), 9.5f, kExact);
    ASSERT_NEAR(distanceTo(5), 9.5f, kExact);

    standalone->SetSize({1, 1, 3});
    member->SetSize({1, 1, 3});
    // Depth 3 reaches 1.5 in front of the centre at z = 10, which gives 8.5.
    EXPECT_NEAR(distanceTo(0), 8.5f, kExact) << "resized";
    EXPECT_NEAR(distanceTo(5), 8.5f, kExact) << "resized, part of a body";

    standalone->transform().SetLocalScale({1, 1, 2});
    member->transform().SetLocalScale({1, 1, 2});
    // Scale multiplies the size already set: 3 times 2 is a depth of 6, so the face is at 10 - 3 =
    // 7.
    EXPECT_NEAR(distanceTo(0), 7, kExact) << "rescaled";
    EXPECT_NEAR(distanceTo(5), 7, kExact) << "rescaled, part of a body";
    // Five physics steps, to show that stepping the body does not bring back its earlier shape.
    Run(0.1f);
    EXPECT_NEAR(distanceTo(5), 7, kExact) << "and stays so while the world steps";
}
