/*
 * Plays a training level end to end by steering its character through a scene: once along the
 * coins to the flag, once against a wall and into the water gap. The hooks given to the yard only
 * count, RunTo and Idle set the stick and step the scene, and the tests compare the counters with
 * where the character stands. The stick keeps its last value between steps, so a run leaves it
 * deflected until Idle or another run sets it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "shell/ParticleSpawner.h"
#include "shell/PlayerController.h"
#include "shell/TriggerHelper.h"
#include "shell/training/TrainingYard.h"
#include "tests/engine/Support.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The yard with counting hooks, stepped at 60 frames a second; the stick is steered straight at
// each waypoint in turn, as a thumb would.
class TrainingYardTest : public ::testing::Test {
protected:
    static constexpr float kFrame = testsupport::kDisplayFrame;

    TrainingYardTest() {
        yard = TrainingYard::Build(scene, values, {[this] { ++goals; }, [this] { ++falls; }, [this](int coins) { picked += coins; }});
    }

    Vec3 at() const { return yard.player->transform().position(); }

    // Steers towards the point until within reach or out of time; answers whether it got there.
    bool RunTo(Vec3 target, float seconds = 8) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Vec3 d = target - at();
            // Height is left out, so a target above or below the character still counts as reached
            // once it is within 0.3 on the ground plane.
            Vec2 flat{d.x, d.z};
            if (glm::length(flat) < 0.3f) return true;
            // The check above leaves a length of at least 0.3, so this never divides by zero, and
            // the stick is at full deflection whatever the distance.
            values.joystick->SetValue({flat / glm::length(flat)});
            scene.Step(kFrame);
        }
        // Distance is tested before each step, so an arrival on the very last step still answers
        // false.
        return false;
    }
    void Idle(float seconds) {
        values.joystick->SetValue({Vec2(0)});
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) scene.Step(kFrame);
    }
    int BurstsPlaying() const {
        int n = 0;
        for (auto* system : scene.FindObjectsOfType<engine::ParticleSystem>())
            if (system->gameObject().name == "Sparkle Burst" && system->particleCount() > 0) ++n;
        return n;
    }

    // Declared before the values and the yard, so it is destroyed after them.
    engine::Scene scene;
    TrainingValues values;
    TrainingYard yard;
    int goals = 0;
    int falls = 0;
    int picked = 0;  // coins told to the hook
};

}  // namespace

TEST_F(TrainingYardTest, RunningThroughTheCoinsToTheFlagPaysAndEndsOnce) {
    Idle(0.5f);
    EXPECT_NEAR(at().y, 0, 0.05f) << "stands on the ground";
    EXPECT_EQ(values.playerTransform->Value(), &yard.player->transform());
    int reached = 0;
    for (engine::GameObject* coin : yard.coins) {
        ASSERT_TRUE(RunTo(coin->transform().position())) << coin->name << " reached";
        // RunTo returns without stepping from the place it found, so one more frame lets the
        // pickup happen there.
        scene.Step(kFrame);
        ++reached;
        EXPECT_FALSE(coin->activeSelf()) << coin->name << " picked up";
        EXPECT_EQ(picked, reached * TrainingYard::coinValue);
        EXPECT_GE(BurstsPlaying(), 1) << "a burst at " << coin->name;
    }
    EXPECT_EQ(goals, 0);
    // The result is ignored because the flag may stop the character before it is within 0.3 of the
    // point; the counter decides.
    RunTo(yard.goalPosition);
    scene.Step(kFrame);
    EXPECT_EQ(goals, 1);
    EXPECT_FALSE(yard.player->Active()) << "the character stops at the flag";
    Idle(1);
    RunTo(yard.start, 1);
    EXPECT_EQ(goals, 1) << "told once";
    EXPECT_EQ(falls, 0);
    EXPECT_EQ(picked, static_cast<int>(yard.coins.size()) * TrainingYard::coinValue) << "each coin once";
}

TEST_F(TrainingYardTest, WallsHoldTheCharacterAndTheGapDropsItInTheWater) {
    Idle(0.2f);
    EXPECT_FALSE(RunTo(yard.start + Vec3(-20, 0, 0), 3)) << "the left wall stops it";
    // A false from RunTo could also mean too little time, so the position is checked against the
    // wall's side as well.
    EXPECT_GT(at().x, -5.0f);
    EXPECT_EQ(falls, 0);
    RunTo(yard.waterGap + Vec3(-1, 0, 0));
    // Aiming 4 units beyond the gap keeps the stick pushed while the character crosses it.
    RunTo(yard.waterGap + Vec3(4, 0, 0), 4);
    Idle(2);
    EXPECT_EQ(falls, 1);
    EXPECT_LT(at().y, -1.0f);
    EXPECT_EQ(goals, 0);
}
