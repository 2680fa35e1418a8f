/*
 * Checks how an Animator plays, blends and redefines named states, measured in normalized time,
 * where 1 is one full pass. Most tests step a whole scene in hundredths of a second, so animation
 * follows the scene's scaled time; one also advances an animator directly. During a cross-fade the
 * current and previous states keep separate times while a weight climbs from 0 to 1. Expected
 * values follow from elapsed time multiplied by the speed parameter and divided by the state's
 * length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/engine/Support.h"

using namespace engine;

class AnimatorFixture : public ::testing::Test {
protected:
    // Sprint loops at a rate read from "speed", while Shoot and Death play once at their own pace.
    AnimatorFixture() {
        animator = scene.Create("soldier")->AddComponent<Animator>();
        animator->AddState("Sprint", 1.0f, true, "speed");
        animator->AddState("Shoot", 0.5f, false);
        animator->AddState("Death", 2.0f, false);
        // An unset parameter reads 0, which would leave Sprint standing still.
        animator->SetFloat("speed", 1);
    }

    void Run(float seconds, float step = 0.01f) {
        // Adding 0.5 rounds to the nearest step count; plain truncation could lose a step when the
        // float quotient lands just under a whole number.
        for (int i = 0, n = static_cast<int>(seconds / step + 0.5f); i < n; ++i) scene.Step(step);
    }

    Scene scene;
    // The scene owns the component, so this pointer is valid only as long as the scene keeps it.
    Animator* animator;
};

TEST_F(AnimatorFixture, CrossFadeReachesTheTargetStateAfterItsDuration) {
    animator->Play("Sprint");
    Run(0.5f);
    animator->CrossFade("Shoot", 0.2f);
    EXPECT_EQ(animator->currentState(), "Shoot");
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_EQ(animator->previousState(), "Sprint");
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 0);
    // Half of the 0.2 s fade gives weight 0.5, while Sprint moves on from 0.5 to 0.6.
    Run(0.1f);
    EXPECT_NEAR(animator->transitionWeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->previousNormalizedTime(), 0.6f, 1e-4f) << "the state fading out keeps playing";
    Run(0.1f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_EQ(animator->previousState(), "");
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 1);
    // Shoot has run since the fade began: 0.2 s of its 0.5 s is 0.4.
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f);
    Run(1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1) << "a state that does not loop holds its end";
}

TEST_F(AnimatorFixture, StatesAdvanceOnScaledTimeAndTheirSpeedParameter) {
    animator->Play("Sprint");
    animator->SetFloat("speed", 2);
    // At speed 2, 0.25 s covers half of the one-second state.
    Run(0.25f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    scene.time.timeScale = 0;
    Run(0.5f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f) << "paused game, paused animation";
    scene.time.timeScale = 1;
    // Another 0.5 s at speed 2 adds a whole pass: 0.5 becomes 1.5 and does not wrap.
    Run(0.5f);
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-4f) << "a loop keeps counting its passes";
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("unset"), 0);
}

TEST_F(AnimatorFixture, FadingIntoThePlayingStateRestartsIt) {
    animator->Play("Shoot");
    Run(0.3f);
    // The old and new passes of Shoot fade as separate entries: the old one stays at 0.3 / 0.5 =
    // 0.6 while the new one starts at 0.
    animator->CrossFadeNormalized("Shoot", 0.1f);  // 0.05 s of a 0.5 s state
    EXPECT_EQ(animator->currentState(), "Shoot");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_NEAR(animator->previousNormalizedTime(), 0.6f, 1e-4f);
    Run(0.06f);
    EXPECT_FALSE(animator->isInTransition());
    animator->CrossFade("Death", 0);
    EXPECT_EQ(animator->currentState(), "Death");
    EXPECT_FALSE(animator->isInTransition()) << "a zero duration switches at once";
}

TEST_F(AnimatorFixture, UnknownStateIsReportedAndIgnored) {
    // Must exist before the failing call to catch its message.
    testsupport::LogCapture log;
    animator->Play("Sprint");
    animator->CrossFade("Dance", 0.2f);
    EXPECT_EQ(animator->currentState(), "Sprint");
    EXPECT_FALSE(animator->isInTransition());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"Dance\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("\"soldier\""), std::string::npos) << log.errors[0];
}

TEST_F(AnimatorFixture, PoseCallbackSeesEachAdvance) {
    std::vector<float> weights;
    // The callback refers to a local vector, so the scene must not step after this test's body
    // ends.
    animator->onPose = [&](const Animator& a) { weights.push_back(a.transitionWeight()); };
    animator->Play("Sprint");
    animator->CrossFade("Shoot", 0.02f);
    Run(0.03f);
    // Three steps of 0.01 s against a 0.02 s fade. Exactly three entries also show that Play and
    // CrossFade do not call back themselves.
    EXPECT_EQ(weights, (std::vector<float>{0.5f, 1, 1}));
}

TEST_F(AnimatorFixture, IdsAndNamesReachTheSameParametersAndStates) {
    Animator* fresh = scene.Create("fresh")->AddComponent<Animator>();
    fresh->AddState("Run", 1.0f, true, "pace");  // the speed parameter exists before anyone sets it
    int pace = fresh->FloatId("pace");
    EXPECT_FLOAT_EQ(fresh->GetFloat(pace), 0);
    fresh->SetFloat("pace", 3);
    EXPECT_FLOAT_EQ(fresh->GetFloat(pace), 3);
    fresh->SetFloat(pace, 0.5f);
    EXPECT_FLOAT_EQ(fresh->GetFloat("pace"), 0.5f);
    EXPECT_EQ(fresh->FloatId("pace"), pace);
    fresh->Play("Run");
    // One second at speed 0.5 covers half of the one-second state.
    fresh->Advance(1);
    EXPECT_NEAR(fresh->normalizedTime(), 0.5f, 1e-5f) << "the speed parameter set by id drives playback";

    int shoot = animator->StateIndex("Shoot");
    animator->AddState("Shoot", 0.25f, false);
    EXPECT_EQ(animator->StateIndex("Shoot"), shoot) << "a state added again keeps its index";
    EXPECT_EQ(animator->StateIndex("Missing"), -1);
    // Adding states starts none of them; -1 means nothing is playing.
    EXPECT_EQ(animator->currentStateIndex(), -1);
    animator->Play("Sprint");
    animator->CrossFade("Shoot", 0.1f);
    EXPECT_EQ(animator->currentStateIndex(), shoot);
    EXPECT_EQ(animator->previousStateIndex(), animator->StateIndex("Sprint"));
}

TEST_F(AnimatorFixture, ChangesWhileAStatePlaysReachItsNextStep) {
    animator->Play("Sprint");
    Run(0.1f);
    animator->AddState("Sprint", 0.5f, true, "speed");
    // Progress is kept as a fraction: 0.1 stays, then 0.1 s of the new 0.5 s length adds 0.2.
    Run(0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 1e-4f) << "a state added again plays on at its new length";

    animator->CrossFade("Shoot", 0.2f);
    animator->SetFloat("speed", 3);
    // Sprint gains 0.1 * 3 / 0.5 = 0.6 on its 0.3; Shoot gains 0.1 / 0.5 = 0.2.
    Run(0.1f);
    EXPECT_NEAR(animator->previousNormalizedTime(), 0.9f, 1e-4f) << "the state fading out follows its speed parameter";
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f) << "a state without one does not";
    animator->AddState("Sprint", 1.0f, false);
    // Without a speed parameter Sprint runs at rate 1, so 0.05 s of one second adds 0.05.
    Run(0.05f);
    EXPECT_NEAR(animator->previousNormalizedTime(), 0.95f, 1e-4f) << "and takes its new speed parameter, none";

    // Brings the fade to 0.25 s, past its 0.2 s length, so the next one starts from Shoot alone.
    Run(0.1f);
    animator->CrossFade("Sprint", 0.1f);
    animator->AddState("Sprint", 1.0f, true, "speed");
    // Sprint restarts at 0 and, with speed still 3, covers 0.1 * 3 = 0.3.
    Run(0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 1e-4f) << "the speed set before the state began drives it";
    EXPECT_FLOAT_EQ(animator->GetFloat(animator->FloatId("speed")), 3);
}
