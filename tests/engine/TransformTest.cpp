/*
 * Checks that a transform's local values, world values and directions agree through a chain of
 * parents, and that writes in either space land where the reads say. The fixture's parent is
 * turned, scaled and moved at once, so applying those in the wrong order shows in the expected
 * numbers. Its child starts at the root, and a test attaches it itself, choosing whether the local
 * values or the world pose survive. Later tests cover Euler angles, facing a direction, and a
 * child that holds its world rotation. Several change a parent after a child was read, so a stale
 * world pose would fail them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/Scene.h"
#include "tests/engine/Near.h"

using namespace engine;

namespace {

// Bounds how far the right vector's height may stray from zero where a test demands no roll.
constexpr float kEps = 1e-4f;

// The same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(Quat a, Quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

// A parent turned 90 degrees about +Y, doubled in size and moved: a child's local +Z maps to
// world +X, two units per unit.
struct ParentChain : ::testing::Test {
    // Declared before the two references: members initialize in declaration order, and both
    // transforms are created in this scene.
    Scene scene;
    Transform& parent = scene.Create("parent")->transform();
    Transform& child = scene.Create("child")->transform();
    void SetUp() override {
        // Together these map a local point (x, y, z) to world (10 + 2z, 2y, -2x), which is where
        // the expected positions in the fixture's tests come from.
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale(Vec3(2));
    }
};

}  // namespace

TEST_F(ParentChain, WorldPoseComposesThroughTheChain) {
    // Passing false keeps the local values, so the child's pose is read in the parent's space from
    // here on.
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 1, 3});
    child.SetLocalEulerAngles({0, 90, 0});
    child.SetLocalScale({1, 2, 3});
    Transform& grandchild = scene.Create("grandchild", &child)->transform();
    grandchild.SetLocalPosition({0, 0, 1});

    // From local (0, 1, 3): x is 10 + 2 * 3 = 16, y is 2 * 1 = 2 and z is 0. The two yaws add to
    // 180 degrees, and the scales multiply per axis.
    EXPECT_TRUE(Near(child.position(), {16, 2, 0}));
    ExpectSameRotation(child.rotation(), QuatFromEuler({0, 180, 0}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 4, 6}));
    EXPECT_TRUE(Near(child.forward(), {0, 0, -1}));
    // One unit along the child's +Z is three child units, six world units, along world -Z.
    EXPECT_TRUE(Near(grandchild.position(), {16, 2, -6}));

    // Only the parent is written, yet the grandchild, two levels down and already read once, must
    // answer anew: x falls from 16 to 6.
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Near(grandchild.position(), {6, 2, -6})) << "moving a parent moves every descendant";
}

TEST_F(ParentChain, ReparentingKeepsWorldPoseOrLocalValues) {
    // Still at the root, so these local values are also the world pose that reparenting has to
    // preserve.
    child.SetLocalPosition({4, 5, 6});
    child.SetLocalEulerAngles({0, 30, 0});
    child.SetLocalScale(Vec3(4));

    // Passing true solves for new local values: the scale becomes 4 / 2 = 2, and the position (-3,
    // 2.5, -3), since 10 + 2 * -3 = 4, 2 * 2.5 = 5 and -2 * -3 = 6.
    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.position(), {4, 5, 6}));
    ExpectSameRotation(child.rotation(), QuatFromEuler({0, 30, 0}));
    EXPECT_TRUE(Near(child.lossyScale(), Vec3(4)));
    EXPECT_TRUE(Near(child.localScale(), Vec3(2)));
    EXPECT_TRUE(Near(child.localPosition(), parent.InverseTransformPoint({4, 5, 6})));
    EXPECT_EQ(parent.childCount(), 1);
    EXPECT_EQ(parent.GetChild(0), &child);

    // With false the local values survive instead, so the child jumps in the world to the local
    // position it had under the parent.
    child.SetParent(nullptr, false);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_TRUE(Near(child.position(), child.localPosition())) << "at the root, local is world";

    child.SetLocalPosition({0, 0, 1});
    child.SetParent(&parent, false);
    EXPECT_TRUE(Near(child.localPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
}

TEST_F(ParentChain, ParentingUnderADescendantIsRefused) {
    child.SetParent(&parent);
    // Accepting this would close a loop in which walking up the parents never ends. The call must
    // change neither link, so both are checked.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(ParentChain, TransformPointAndInverseAreMirrors) {
    child.SetParent(&parent, false);
    child.SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(Near(parent.TransformPoint({0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // The child adds only an offset, but its points still pass through the parent's turn and
    // scale, so both directions of the round trip cross two levels.
    for (Vec3 p : {Vec3(0), Vec3(1, -2, 3), Vec3(-7, 0.5f, 20)}) {
        EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(p)), p));
        EXPECT_TRUE(Near(child.TransformPoint(child.InverseTransformPoint(p)), p));
    }
    // A direction takes the rotation alone: the result has length 1 despite the parent's scale of
    // 2, and the offset of 10 plays no part.
    EXPECT_TRUE(Near(parent.TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
}

TEST(Transform, SettingWorldPoseUnderAParentLandsThere) {
    Scene scene;
    Transform& parent = scene.Create("parent")->transform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({10, 20, 30});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene.Create("child", &parent)->transform();
    // The parent is tilted about all three axes, so the setter has to undo its offset, scale and
    // rotation to find local values that give this world pose.
    child.SetPositionAndRotation({-4, 5, 9}, QuatFromEuler({0, 45, 0}));
    EXPECT_TRUE(Near(child.position(), {-4, 5, 9}));
    ExpectSameRotation(child.rotation(), QuatFromEuler({0, 45, 0}));
    child.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
}

TEST(Transform, EulerDegreesRoundTrip) {
    // Pitch stays within (-90, 90): beyond it another triple names the same rotation.
    const Vec3 cases[] = {
        {0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30},
        {350, 200, 15}, {80, 300, 170}, {275, 5, 359}, {45, 90, 90},
    };
    Scene scene;
    Transform& t = scene.Create("t")->transform();
    for (Vec3 degrees : cases) {
        SCOPED_TRACE(::testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
        t.SetLocalEulerAngles(degrees);
        EXPECT_TRUE(Near(t.localEulerAngles(), degrees, 1e-2f));
        // The transform has no parent, so its world angles must rebuild the same rotation that the
        // local ones set.
        ExpectSameRotation(QuatFromEuler(t.eulerAngles()), t.rotation());
    }
}

TEST(Transform, EulerAnglesFollowTheAxisConventions) {
    Scene scene;
    Transform& t = scene.Create("t")->transform();
    t.SetEulerAngles({0, 90, 0});  // yaw right
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    t.SetEulerAngles({90, 0, 0});  // pitch down
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    t.SetEulerAngles({0, 0, 90});  // roll: right turns up
    EXPECT_TRUE(Near(t.right(), {0, 1, 0}));
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.SetEulerAngles({-90, 0, 0});
    // At a pitch of 270 yaw and roll turn about the same axis, so many triples name this pose; the
    // one expected has both at zero.
    EXPECT_TRUE(Near(t.eulerAngles(), {270, 0, 0}, 1e-2f)) << "angles come back in [0, 360)";
}

TEST(Transform, SetForwardAndLookAtKeepUpAlongWorldUp) {
    struct Case { Vec3 direction; };
    // Lengths vary because only the direction may count. None is vertical, as a level right vector
    // would then not be determined by world up.
    const Case cases[] = {{{0, 0, 1}}, {{1, 0, 0}}, {{0, 0, -1}}, {{-1, 0, 0}}, {{1, 1, 1}}, {{0, -3, 2}}, {{0.2f, 0, -5}}};
    Scene scene;
    Transform& t = scene.Create("t")->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction.x << ", " << c.direction.y << ", " << c.direction.z);
        t.SetForward(c.direction);
        EXPECT_TRUE(Near(t.forward(), glm::normalize(c.direction)));
        EXPECT_NEAR(t.right().y, 0, kEps) << "no roll: right stays level";
        EXPECT_GT(t.up().y, 0) << "up stays on the upper side";
        EXPECT_TRUE(Near(glm::cross(t.up(), t.forward()), t.right())) << "+X right of +Z forward with +Y up";
    }
    t.SetForward({0, 0, 1});
    ExpectSameRotation(t.rotation(), Quat(1, 0, 0, 0));

    t.SetPosition({1, 2, 3});
    // LookAt takes a point, not a direction: from (1, 2, 3) this target lies at (0, 0, 10),
    // straight along +Z, so no turn is left. The next target lies at (5, 0, 0), a yaw of 90
    // degrees.
    t.LookAt({1, 2, 13});
    ExpectSameRotation(t.rotation(), Quat(1, 0, 0, 0));
    t.LookAt({6, 2, 3});
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    ExpectSameRotation(t.rotation(), QuatFromEuler({0, 90, 0}));

}

// One rotation for both: SetForward turns a transform to what LookRotation answers. Straight up
// or down is the pure pitch from level; a zero direction has no rotation, so the pose stays.
TEST(Transform, SetForwardTurnsToTheLookRotation) {
    struct Case {
        const char* name;
        Vec3 direction, up;
        Quat expected;
    };
    // Where direction and up are parallel, their cross product vanishes and right needs a
    // fallback: +X when up is +Y, +Y when up is +Z. The nearly vertical case leans towards +Z,
    // where the cross product also gives +X, so the rotation does not jump on nearing the
    // vertical.
    const Case cases[] = {
        {"level", {0, 0, 1}, {0, 1, 0}, Quat(1, 0, 0, 0)},
        {"to the right", {3, 0, 0}, {0, 1, 0}, QuatFromEuler({0, 90, 0})},
        {"straight up", {0, 2, 0}, {0, 1, 0}, QuatFromEuler({-90, 0, 0})},
        {"straight down", {0, -1, 0}, {0, 1, 0}, QuatFromEuler({90, 0, 0})},
        {"nearly straight up", {0, 1, 1e-4f}, {0, 1, 0}, QuatFromEuler({-90, 0, 0})},
        {"up along +Z, looking along it", {0, 0, 1}, {0, 0, 1}, QuatFromEuler({0, 0, 90})},
    };
    Scene scene;
    Transform& t = scene.Create("t")->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Quat> look = LookRotation(c.direction, c.up);
        ASSERT_TRUE(look.has_value());
        ExpectSameRotation(*look, c.expected);
        // Starting each case from a tilted pose shows that SetForward replaces the rotation rather
        // than adding to it or leaving the previous case's answer.
        t.SetEulerAngles({10, 20, 30});
        t.SetForward(c.direction, c.up);
        ExpectSameRotation(t.rotation(), *look);
        EXPECT_TRUE(Near(t.forward(), glm::normalize(c.direction), 1e-3f));
    }

    EXPECT_FALSE(LookRotation(Vec3(0)).has_value());
    t.SetEulerAngles({10, 20, 30});
    const Quat before = t.rotation();
    t.SetForward(Vec3(0));
    // Compared exactly, as an untouched rotation has no rounding to allow for.
    EXPECT_EQ(t.rotation(), before) << "a zero direction keeps the pose";
}

TEST(Transform, LookAtWorksUnderARotatedParent) {
    Scene scene;
    Transform& parent = scene.Create("parent")->transform();
    parent.SetLocalEulerAngles({0, 0, 45});
    Transform& child = scene.Create("child", &parent)->transform();
    child.SetLocalPosition({1, 0, 0});
    // Built from the world position, which the parent's roll has moved to about (0.71, 0.71, 0),
    // so the line of sight runs exactly along -Z.
    Vec3 target = child.position() + Vec3(0, 0, -4);
    child.LookAt(target);
    EXPECT_TRUE(Near(child.forward(), {0, 0, -1}));
    // The parent's 45 degree roll must be cancelled in the local rotation; left in, it would tilt
    // right to a height of about 0.71 either way.
    EXPECT_NEAR(child.right().y, 0, kEps);
}

// Whatever its parent does, a held child keeps the world rotation set; its position, scale and
// children follow the parent, and every accessor tells the same pose.
TEST_F(ParentChain, AHeldWorldRotationStaysWhileTheParentChanges) {
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 1, 3});
    child.SetLocalScale({1, 2, 3});
    child.SetHoldsWorldRotation(true);
    const Quat held = QuatFromEuler({0, 30, 0});
    child.SetRotation(held);
    Transform& grandchild = scene.Create("grandchild", &child)->transform();
    grandchild.SetLocalPosition({0, 0, 1});
    grandchild.SetLocalEulerAngles({0, 90, 0});

    struct Case { const char* change; void (*apply)(Transform&); };
    // The changes add up: the parent is still turned when it is scaled unevenly, and both when it
    // is moved.
    const Case cases[] = {
        {"turned", [](Transform& p) { p.SetLocalEulerAngles({20, -40, 10}); }},
        {"scaled", [](Transform& p) { p.SetLocalScale({1, 3, 0.5f}); }},
        {"moved", [](Transform& p) { p.SetLocalPosition({-3, 2, 7}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::uint64_t stamp = child.changeStamp();
        c.apply(parent);
        EXPECT_NE(child.changeStamp(), stamp);
        ExpectSameRotation(child.rotation(), held);
        // The local rotation is what gives way: it must be worked out again after each change so
        // that the parent's rotation times it still yields the held one.
        ExpectSameRotation(parent.rotation() * child.localRotation(), held);
        EXPECT_TRUE(Near(child.position(), parent.TransformPoint({0, 1, 3})));
        // Scales multiply per axis without regard to the angle between parent and child: after the
        // uneven scaling this is (1, 3, 0.5) * (1, 2, 3) = (1, 6, 1.5). The point and matrix
        // checks then apply it along the held axes, so no skew appears.
        const Vec3 scale = parent.lossyScale() * Vec3(1, 2, 3);
        EXPECT_TRUE(Near(child.lossyScale(), scale));
        EXPECT_TRUE(Near(child.TransformPoint({1, 1, 1}), child.position() + held * scale));
        EXPECT_TRUE(Near(Vec3(child.localToWorldMatrix() * Vec4(0, 0, 1, 0)), held * Vec3(0, 0, scale.z)));
        EXPECT_TRUE(Near(child.TransformDirection({0, 0, 1}), held * Vec3(0, 0, 1)));
        for (Vec3 p : {Vec3(0), Vec3(1, -2, 3)}) EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(p)), p));
        EXPECT_TRUE(Near(grandchild.position(), child.TransformPoint({0, 0, 1})));
        // The grandchild does not hold its own rotation; it follows the child's held one, and the
        // parent's turn does not reach it.
        ExpectSameRotation(grandchild.rotation(), held * QuatFromEuler({0, 90, 0}));
    }
}

// Setting a held rotation, locally or by a forward, sets the world one; reparenting keeps it;
// letting go keeps the world rotation of the moment and the child turns with its parent again.
TEST_F(ParentChain, AHeldRotationIsSetInWorldTermsAndLetGoWhereItStands) {
    child.SetParent(&parent, false);
    child.SetLocalEulerAngles({0, 45, 0});
    child.SetHoldsWorldRotation(true);
    ExpectSameRotation(child.rotation(), QuatFromEuler({0, 135, 0}));  // holding keeps the rotation of the moment

    // A local rotation is read against the parent as it stands now, yaw 90 + 10 = 100, and the
    // result is what gets held.
    child.SetLocalRotation(QuatFromEuler({0, 10, 0}));
    ExpectSameRotation(child.rotation(), QuatFromEuler({0, 100, 0}));
    child.SetForward({0, -1, 1});
    parent.SetLocalEulerAngles({0, -60, 0});
    EXPECT_TRUE(Near(child.forward(), glm::normalize(Vec3(0, -1, 1))));
    EXPECT_NEAR(child.right().y, 0, kEps);

    Transform& other = scene.Create("other")->transform();
    other.SetLocalEulerAngles({0, 0, 70});
    // Passing false would otherwise carry the local rotation over and turn the child by the new
    // parent's roll; holding takes precedence over that.
    child.SetParent(&other, false);
    EXPECT_TRUE(Near(child.forward(), glm::normalize(Vec3(0, -1, 1))));
    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.forward(), glm::normalize(Vec3(0, -1, 1))));

    child.SetHoldsWorldRotation(false);
    // Taken while the parent stands at yaw -60, so it contains the turn back to the world rotation
    // just released.
    const Quat local = child.localRotation();
    EXPECT_TRUE(Near(child.forward(), glm::normalize(Vec3(0, -1, 1))));
    // From -60 to 30 the parent turns by 90 degrees, and the released child now turns with it.
    parent.SetLocalEulerAngles({0, 30, 0});
    ExpectSameRotation(child.rotation(), parent.rotation() * local);
}
