#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace engine;

namespace {

struct ChangeEndValueTest : ::testing::Test {
    Scene scene;
    Transform& t = scene.Create("mover")->transform();
};

// A follow move that retargets itself every update: each frame covers dt / duration of the way
// from where the mover stands to the newest end, and the run never completes.
TEST_F(ChangeEndValueTest, RetargetingFromTheUpdateRestartsTheRun) {
    Vec3 goal(10, 0, 0);
    bool completed = false;
    Tween move = scene.tweens.Move(t, goal, 0.04f).SetEase(Ease::Linear).SetLoops(-1);
    move.OnUpdate([&] { move.ChangeEndValue(goal, true); }).OnComplete([&] { completed = true; });

    scene.Step(0.01f);
    EXPECT_NEAR(t.position().x, 2.5f, 1e-4f);
    goal = Vec3(0, 10, 0);
    scene.Step(0.01f);
    // A quarter of the way from (2.5, 0) towards the old end (10, 0), then retargeted.
    EXPECT_NEAR(t.position().x, 4.375f, 1e-4f);
    scene.Step(0.01f);
    EXPECT_NEAR(t.position().x, 4.375f * 0.75f, 1e-4f);
    EXPECT_NEAR(t.position().y, 2.5f, 1e-4f);
    for (int i = 0; i < 20; ++i) scene.Step(0.05f);  // frames longer than the run snap to the end
    EXPECT_NEAR(glm::distance(t.position(), goal), 0.0f, 1e-4f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(ChangeEndValueTest, WithoutSnapTheRunGoesOnTowardsTheNewEnd) {
    Tween move = scene.tweens.LocalMove(t, Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    scene.Step(0.25f);
    scene.Step(0.25f);
    move.ChangeEndValue(Vec3(20, 0, 0), false);
    scene.Step(0.25f);
    EXPECT_NEAR(t.localPosition().x, 15.0f, 1e-4f);
}

TEST_F(ChangeEndValueTest, BeforeItsStartTheNewEndIsTakenFromWhereTheMoverIsThen) {
    Tween move = scene.tweens.Move(t, Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    move.ChangeEndValue(Vec3(0, 0, 8), true);
    t.SetPosition(Vec3(0, 0, 4));
    for (int i = 0; i < 4; ++i) scene.Step(0.25f);
    EXPECT_NEAR(t.position().z, 6.0f, 1e-4f);
}

}  // namespace
