/*
 * Checks Gradient::Evaluate at its keys, between them and outside their range, where the nearest
 * key holds. Colour and alpha come from separate key lists with their own times.
 */
#include <gtest/gtest.h>

#include "engine/Gradient.h"

using namespace engine;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace

TEST(Gradient, EvaluatesAtKeysBetweenThemAndBeyondThem) {
    Gradient g;
    g.colorKeys = {{{1, 0, 0, 1}, 0.2f}, {{0, 1, 0, 1}, 0.6f}, {{0, 0, 1, 1}, 1.0f}};
    // An alpha key is alpha first, then time. At time 0.4 the alpha is 1 - 0.4 / 0.5 = 0.2, and
    // the colour lies halfway between red at 0.2 and green at 0.6, giving 0.5 and 0.5.
    g.alphaKeys = {{1, 0}, {0, 0.5f}};
    struct Case { float time; Color expected; };
    const Case cases[] = {
        {0.2f, {1, 0, 0, 0.6f}},
        {0.6f, {0, 1, 0, 0}},
        {1.0f, {0, 0, 1, 0}},
        {0.4f, {0.5f, 0.5f, 0, 0.2f}},
        {0.7f, {0, 0.75f, 0.25f, 0}},
        {0.25f, {0.875f, 0.125f, 0, 0.5f}},
        {0.0f, {1, 0, 0, 1}},
        {-3.0f, {1, 0, 0, 1}},
        {7.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(g.Evaluate(c.time), c.expected);
    }
}

TEST(Gradient, EdgeShapes) {
    // Without keys the result is white.
    Gradient none;
    ExpectColor(none.Evaluate(0.5f), Color::White());

    Gradient single;
    single.colorKeys = {{{0.2f, 0.4f, 0.6f, 1}, 0.5f}};
    ExpectColor(single.Evaluate(0), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(single.Evaluate(1), {0.2f, 0.4f, 0.6f, 1});

    // Two keys at one time make a hard step.
    Gradient step;
    step.colorKeys = {{Color::Black(), 0}, {Color::Black(), 0.5f}, {Color::White(), 0.5f}, {Color::White(), 1}};
    // The samples stay clear of 0.5 itself, so which key wins there is left open.
    ExpectColor(step.Evaluate(0.49f), Color::Black());
    ExpectColor(step.Evaluate(0.51f), Color::White());
}
