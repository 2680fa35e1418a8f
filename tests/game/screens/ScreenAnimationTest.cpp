/*
 * Drives the reward and upgrade screens through showing and hiding while the game clock stands
 * still, and through a change of direction in mid-fade. The fixture records one backdrop alpha and
 * one element scale per frame, and the checks then read these curves at an early frame, at their
 * peak and at their end. Both recordings are cleared at the start of a run, so a show must be
 * checked before the hide is played.
 */
#include "ScreensFixture.h"

namespace {

class ScreenAnimation : public ScreensFixture {
protected:
    // Steps the screen through a show or hide at time scale 0, recording the backdrop's alpha
    // and the elements' scale on every frame.
    template <class ScreenT>
    void Play(ScreenT& screen, bool state) {
        alphas.clear();
        scales.clear();
        screen.Show(state);
        for (int i = 0; i < kAnimationFrames; ++i) {
            Frame();
            alphas.push_back(screen.background->color().a);
            // With the largest scale recorded, a final 0 proves that no element is left partly
            // visible.
            float largest = 0;
            for (engine::RectTransform* e : screen.elementsToShowAndHide) largest = std::max(largest, e->localScale().x);
            scales.push_back(largest);
        }
    }
    template <class ScreenT>
    void ExpectShowAndHide(ScreenT& screen) {
        // Pausing first means the animation can finish only if it runs on real time; the unchanged
        // game time at the end confirms the pause held.
        game().SetPaused(true);
        const float gameTime = scene->time.time;
        Play(screen, true);
        // Index 4 is the fifth frame, 0.1 s into the fade.
        EXPECT_GT(alphas[4], 0.0f);
        EXPECT_LT(alphas[4], 1.0f);  // fading, not switched
        EXPECT_EQ(alphas.back(), 1.0f);
        EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.0f) << "the pop overshoots";
        EXPECT_EQ(scales.back(), 1.0f);
        EXPECT_TRUE(screen.Opened());

        Play(screen, false);
        EXPECT_EQ(alphas.back(), 0.0f);
        EXPECT_EQ(scales.back(), 0.0f);
        EXPECT_FALSE(screen.Opened());
        // Hiding works by scale, so the objects themselves stay active.
        for (engine::RectTransform* e : screen.elementsToShowAndHide) EXPECT_TRUE(e->gameObject().activeSelf());
        EXPECT_EQ(scene->time.time, gameTime);
    }

    std::vector<float> alphas, scales;
};

}  // namespace

TEST_F(ScreenAnimation, ScreensFadeAndPopWhileTheGameIsPaused) {
    Start();
    {
        SCOPED_TRACE("reward screen");
        ExpectShowAndHide(earn());
    }
    {
        SCOPED_TRACE("upgrade screen");
        ExpectShowAndHide(upgrade());
    }
}

TEST_F(ScreenAnimation, AClosingScreenIsOpenUntilItsBackdropHasFaded) {
    Start();
    earn().Show(true);
    Frame(kAnimationFrames);
    earn().Show(false);
    Frame(5);
    EXPECT_TRUE(earn().Opened());
    // Showing again mid-fade takes over: the backdrop stays.
    earn().Show(true);
    // Long enough for the interrupted fade-out to have ended, had it kept running.
    Frame(kAnimationFrames);
    EXPECT_TRUE(earn().Opened());
    EXPECT_EQ(earn().background->color().a, 1.0f);
}
