/*
 * Checks the easing curves through Evaluate and the tween that plays them. A parameterised suite
 * runs two tests on each ease from 0 up to kEaseCount: one for the ends of the curve and the name
 * round trip, one for the value a Float tween leaves behind. Two plain tests then compare whole
 * families of curves and sample single points of known height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Ease.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// InOutBounce has to stay the last enumerator, with values running from 0 without gaps, because
// the suite casts each int below this count to an Ease. An ease added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

std::string EaseParamName(const ::testing::TestParamInfo<int>& info) { return std::string(EaseName(static_cast<Ease>(info.param))); }

struct EveryEase : ::testing::TestWithParam<int> {
    Ease ease() const { return static_cast<Ease>(GetParam()); }
};

}  // namespace

TEST_P(EveryEase, StartsAtZeroEndsAtExactlyOneWithoutAJump) {
    EXPECT_EQ(Evaluate(ease(), 0), 0.0f);
    EXPECT_EQ(Evaluate(ease(), 1), 1.0f);
    // The exact ends are not a clamp hiding a curve that misses them.
    EXPECT_NEAR(Evaluate(ease(), 1e-6f), 0.0f, 2e-3f);
    EXPECT_NEAR(Evaluate(ease(), 1 - 1e-6f), 1.0f, 2e-3f);
    EXPECT_EQ(EaseFromName(EaseName(ease())), ease());
}

TEST_P(EveryEase, FloatTweenLandsExactlyOnItsEndValue) {
    Tweens tweens;
    float value = -1;
    bool done = false;
    tweens.Float(0.3f, 0.1f, 1, [&value](float v) { value = v; }).SetEase(ease()).OnComplete([&done] { done = true; });
    tweens.Update(0, 0);
    EXPECT_EQ(value, 0.3f);
    // Seven steps of 0.15 s make 1.05 s, so the last one runs past the 1 s duration and must land
    // on the end, not beyond it.
    for (int i = 0; i < 7; ++i) tweens.Update(0.15f, 0.15f);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 0.1f) << "0.3 + (0.1 - 0.3) would miss it";
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::Range(0, kEaseCount), EaseParamName);

TEST(Ease, InCurvesMirrorOutCurvesAndInOutJoinsTheirHalves) {
    struct Family { Ease in, out, inOut; bool halvesJoin; };
    // Back and elastic in-out curves use their own overshoot and period, so their halves differ.
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(EaseName(f.in));
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
            // An in curve is its out curve turned by half a turn: InQuad at 0.25 is 0.0625, and
            // OutQuad at 0.75 is 0.9375.
            EXPECT_NEAR(Evaluate(f.in, t), 1 - Evaluate(f.out, 1 - t), 1e-5f) << "t " << t;
            if (!f.halvesJoin) continue;
            // Each half is a full curve squeezed to half its width and height. InOutQuad at 0.75
            // is 0.5 + 0.5 * OutQuad(0.5) = 0.5 + 0.5 * 0.75 = 0.875.
            float half = t < 0.5f ? 0.5f * Evaluate(f.in, 2 * t) : 0.5f + 0.5f * Evaluate(f.out, 2 * t - 1);
            EXPECT_NEAR(Evaluate(f.inOut, t), half, 1e-5f) << "t " << t;
        }
    }
}

TEST(Ease, ShapeOfTheCurves) {
    struct Case { Ease ease; float t; float expected; };
    // OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InExpo there is 2^-5 = 0.03125. OutBounce first
    // touches 1 at 1 / 2.75, well before its end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1 - 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);

    float lowest = 1, highest = 0;
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 100.0f));
        highest = std::max(highest, Evaluate(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_LT(lowest, -0.05f) << "back curves dip below the start";
    EXPECT_GT(highest, 1.05f) << "elastic curves swing past the end";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, 3.0f), Evaluate(Ease::OutBack, 0.6f)) << "more overshoot, farther past the end";
    EXPECT_EQ(EaseFromName("Bouncy"), std::nullopt);
}
