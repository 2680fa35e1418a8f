/*
 * Steps a scene and watches the dimming overlay's alpha, its blocking of input and the callbacks
 * of Show and Hide. One overlay is current: Show creates it or restarts the one already there, and
 * Hide fades it out and destroys it. A new Show drops the callback still pending from the fade it
 * interrupts.
 */
#include "tutorial/Blackout.h"

#include "TutorialFixture.h"
#include "tutorial/HoleImage.h"

using Internal::Visuals::Tutorial::Blackout;
using tutorial_test::TutorialFixture;

namespace {

struct BlackoutTest : TutorialFixture {
    // The -1 lies outside the range of alpha, so a missing overlay can't pass for a transparent
    // one.
    float Alpha() { return Blackout::Current() ? Blackout::Current()->image->color().a : -1; }
};

// Show with a delay of 1 s: alpha 0 for the delay, then up to 1 in 0.25 s; the callback once,
// when the fade ends. The same on real time while the game's clock stands still.
TEST_F(BlackoutTest, ShowWaitsForItsDelayThenFadesInOnRealTime) {
    struct Case {
        float timeScale, delay;
    } cases[] = {{1, 1}, {0, 0.5f}};
    for (const Case& c : cases) {
        scene.time.timeScale = c.timeScale;
        const float start = scene.time.unscaledTime;
        int calls = 0;
        float calledAt = 0;
        Blackout::Show(uiCamera, c.delay, [&] {
            ++calls;
            calledAt = scene.time.unscaledTime - start;
        });
        EXPECT_EQ(Alpha(), 0);
        // Input is blocked from the first moment, while the overlay is still fully transparent.
        EXPECT_TRUE(Blackout::Current()->image->raycastTarget());
        StepUntil(start + c.delay);
        EXPECT_EQ(Alpha(), 0) << "still waiting at the end of the delay";
        // Half of the 0.25 s fade; the wide bounds leave room for easing and frame rounding.
        StepUntil(start + c.delay + 0.125f);
        EXPECT_GT(Alpha(), 0.3f);
        EXPECT_LT(Alpha(), 1);
        StepUntil(start + c.delay + 1);
        EXPECT_EQ(Alpha(), 1);
        EXPECT_EQ(calls, 1);
        // Expected at 1.25 s in the first case and 0.75 s in the second, give or take a frame and
        // a half because callbacks run on frames.
        EXPECT_NEAR(calledAt, c.delay + Blackout::kShowDuration, 1.5f * tutorial_test::kStep);
        Blackout::DestroySelf();
        Step();
    }
}

TEST_F(BlackoutTest, ASecondShowRestartsFromZeroAndOnlyItsCallbackRuns) {
    int first = 0, second = 0;
    Blackout::Show(uiCamera, 0, [&] { ++first; });
    // Still inside the 0.25 s fade, so the first callback is pending when the second Show replaces
    // it.
    StepUntil(0.2f);
    Blackout::Show(uiCamera, 0, [&] { ++second; });
    EXPECT_EQ(Alpha(), 0);
    StepUntil(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Input passes at once; the overlay goes 0.1 s + duration later, and only then the callback.
TEST_F(BlackoutTest, HideLetsInputThroughAtOnceAndDestroysBeforeItsCallback) {
    Blackout::Show(uiCamera, 0, nullptr);
    StepUntil(0.5f);
    bool gone = false, called = false;
    Blackout::Hide(0.35f, [&] {
        called = true;
        gone = Blackout::Current() == nullptr;
    });
    EXPECT_FALSE(Blackout::Current()->image->raycastTarget());
    // Hide ends 0.1 + 0.35 = 0.45 s after its call, so the checks at 0.4 s and 0.5 s enclose that
    // moment.
    StepUntil(0.5f + 0.4f);
    EXPECT_FALSE(called);
    EXPECT_NE(Blackout::Current(), nullptr);
    StepUntil(0.5f + 0.5f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(gone);
    EXPECT_EQ(Blackout::Current(), nullptr);
}

TEST_F(BlackoutTest, ShowDuringTheFadeOutKeepsTheOverlayAndDropsTheHideCallback) {
    Blackout::Show(uiCamera, 0, nullptr);
    StepUntil(0.5f);
    Blackout* shown = Blackout::Current();
    bool hidden = false;
    Blackout::Hide(0.35f, [&] { hidden = true; });
    // The hide began at 0.5 s and would end at 0.95 s, so this falls in the middle of it; stepping
    // on to 2 s would expose a destruction that was not cancelled.
    StepUntil(0.7f);
    Blackout::Show(uiCamera, 0, nullptr);
    EXPECT_EQ(Alpha(), 0);
    StepUntil(2);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(Blackout::Current(), shown);
    EXPECT_EQ(Alpha(), 1);
}

}  // namespace
