/*
 * Checks the seeded random source: equal seeds repeat the sequence, ranges keep their bounds, and
 * points in the unit sphere stay inside and spread out. The generator is shared static state, so
 * each test seeds it first and gets the same numbers on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

using namespace engine;

namespace {

std::vector<float> Draw(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        // Mixes four kinds of draw, so the sequences match only if each kind takes its numbers
        // from the seeded state.
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Value());
        out.push_back(Random::InsideUnitSphere().x);
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedSameSequence) {
    std::vector<float> first = Draw(42);
    EXPECT_EQ(Random::CurrentSeed(), 42u);
    EXPECT_EQ(Draw(42), first);
    EXPECT_NE(Draw(43), first);
}

TEST(Random, FloatRangeIsClosedIntRangeIsHalfOpen) {
    Random::Seed(7);
    std::set<int> ints;
    float lowest = 1, highest = 0, sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        int k = Random::Range(-2, 3);
        EXPECT_TRUE(k >= -2 && k < 3) << k;
        ints.insert(k);
        float f = Random::Range(0.25f, 0.75f);
        EXPECT_TRUE(f >= 0.25f && f <= 0.75f) << f;
        float v = Random::Value();
        EXPECT_TRUE(v >= 0 && v <= 1) << v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves wide room.
    EXPECT_NEAR(sum / n, 0.5f, 0.01f);

    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span of 2^32 - 1 does not fit an int, so the width must be computed in a wider or
        // unsigned type.
        int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        negative |= wide < 0;
        positive |= wide > 0;
    }
    EXPECT_TRUE(negative && positive) << "the whole int span without overflow";
}

TEST(Random, InsideUnitSphereStaysInsideAndFillsIt) {
    Random::Seed(3);
    float longest = 0;
    Vec3 sum(0);
    for (int i = 0; i < 5000; ++i) {
        Vec3 p = Random::InsideUnitSphere();
        EXPECT_LE(glm::length(p), 1.0f);
        longest = std::max(longest, glm::length(p));
        sum += p;
    }
    // About a seventh of an even ball lies beyond radius 0.95, and its points average out near the
    // centre.
    EXPECT_GT(longest, 0.95f);
    EXPECT_LT(glm::length(sum / 5000.0f), 0.05f);
}
