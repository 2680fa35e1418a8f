/*
 * Checks the tutorial's pointing finger: its press rhythm, its particle bursts, how it follows a
 * target, its text and its replacement after hiding. Finger::Show starts the press schedule, and
 * the tests step to chosen unscaled times and sample the scale pivot or the particle count.
 * Finger::Current gives the finger on show, or null once hidden.
 */
#include "tutorial/Finger.h"

#include <vector>

#include "TutorialFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Internal::Visuals::Tutorial::Finger;
using tutorial_test::TutorialFixture;

namespace {

struct FingerTest : TutorialFixture {
    // Real times at which a burst particle appeared, over `seconds`.
    std::vector<float> Bursts(Finger& finger, float seconds) {
        std::vector<float> at;
        int before = finger.fingerPS->particleCount();
        // StepUntil takes a point in time and not a length, so a caller that starts later adds its
        // own start time.
        StepUntil(seconds, [&] {
            int now = finger.fingerPS->particleCount();
            if (now > before) at.push_back(scene.time.unscaledTime);
            // Following the count down as particles die lets the next burst show as a rise again.
            before = now;
        });
        return at;
    }
};

// Release delay 0.2 s: presses at 0.1, 1.3, 2.5 s (each held down by 0.225, 1.425 ...),
// releases at 0.3, 1.5 s; one particle 0.125 s after each press begins. The game's clock
// stands still throughout: the finger lives on real time.
TEST_F(FingerTest, PressesAndReleasesOnTheirScheduleWithOneBurstPerPress) {
    scene.time.timeScale = 0;
    Finger* finger = Finger::Show(uiCamera, nullptr, 0.2f);
    engine::Transform& scale = *finger->fingerScalePivot;
    struct Sample {
        float at, scale;
    } samples[] = {{0.09f, 1}, {0.24f, 0.75f}, {0.44f, 1}, {1.29f, 1}, {1.44f, 0.75f}, {1.64f, 1}, {2.64f, 0.75f}};
    // 0.09 is just before the first press, 0.24 lies between fully down (0.225) and release (0.3),
    // and 0.44 is after the release. The later samples repeat these points one or two periods of
    // 1.2 s on.
    for (const Sample& s : samples) {
        StepUntil(s.at);
        EXPECT_NEAR(scale.localScale().x, s.scale, 1e-4f) << "at " << s.at << " s";
    }
    EXPECT_EQ(finger->fingerImage->color().a, 1) << "faded in";

    // Showing again starts the schedule afresh, so the bursts below are timed from this call.
    Finger* again = Finger::Show(uiCamera, nullptr, 0.2f);
    const float start = scene.time.unscaledTime;
    // Bursts fall 0.225 and 1.425 s after the start; the third press begins at 2.5 s and would
    // burst at 2.625 s, outside the window.
    std::vector<float> bursts = Bursts(*again, start + 2.5f);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_NEAR(bursts[0] - start, 0.1f + 0.125f, 2.5f * tutorial_test::kStep);
    EXPECT_NEAR(bursts[1] - bursts[0], 1.2f, 2.5f * tutorial_test::kStep);
}

TEST_F(FingerTest, AReleaseBeforeThePressEndsNeverBursts) {
    // A release after 0.1 s comes before the 0.125 s a press needs to reach its burst.
    Finger* finger = Finger::Show(uiCamera, nullptr, 0.1f);
    EXPECT_TRUE(Bursts(*finger, 5).empty());
}

// The callback's position is taken after every other update, in the same frame; none keeps
// the finger where it is.
TEST_F(FingerTest, FollowsItsTargetAndStaysWhereItIsWithoutOne) {
    std::optional<engine::Vec3> target = engine::Vec3(1, 2, 10);
    // The callback reads `target` by reference, so the reset below makes it answer none without
    // another Show.
    Finger* finger = Finger::Show(uiCamera, [&] { return target; }, 0.2f);
    Step();
    EXPECT_LT(glm::distance(finger->fingerPositionPivot->position(), engine::Vec3(1, 2, 10)), 1e-4f);
    target.reset();
    Step();
    EXPECT_LT(glm::distance(finger->fingerPositionPivot->position(), engine::Vec3(1, 2, 10)), 1e-4f);
}

TEST_F(FingerTest, SetTextWithNoneKeepsTheTextAndWithEmptyMovesIt) {
    Finger* finger = Finger::Show(uiCamera, nullptr, 0.2f);
    finger->SetText(std::string("Drag a card"), {0, 300, 0});
    // No text means the whole call is ignored, position included.
    finger->SetText(std::nullopt, {5, 5, 0});
    EXPECT_EQ(finger->infoText->text(), "Drag a card");
    EXPECT_EQ(finger->infoText->transform().localPosition(), engine::Vec3(0, 300, 0));
    // An empty string counts as a text: it clears the label and the new position applies.
    finger->SetText(std::string(), {5, 5, 0});
    EXPECT_EQ(finger->infoText->text(), "");
    EXPECT_EQ(finger->infoText->transform().localPosition(), engine::Vec3(5, 5, 0));
}

TEST_F(FingerTest, HideThenShowMakesAFreshCopy) {
    Finger* first = Finger::Show(uiCamera, nullptr, 0.2f);
    Finger::Hide();
    // Hide clears the current finger itself, before any frame is stepped.
    EXPECT_EQ(Finger::Current(), nullptr);
    Step();
    Finger* second = Finger::Show(uiCamera, nullptr, 0.2f);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Finger::Current(), second);
    (void)first;
}

}  // namespace
