#include <gtest/gtest.h>

#include <limits>

#include "framework/IntValue.h"

// A wallet or a level counter stops at the ends of the int range; wrapped, a large reward
// would turn into a debt.
TEST(IntValue, AddStopsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const struct {
        int start, amount, expected;
    } cases[] = {
        {5, 7, 12}, {kMax - 2, 2, kMax}, {kMax - 2, 3, kMax}, {kMax, kMax, kMax}, {3, -5, -2}, {kMin + 1, -2, kMin}, {kMin, kMin, kMin},
    };
    for (const auto& c : cases) {
        framework::IntValue value(c.start);
        int heard = 0;
        value.Changed.AddListener([&](const int& v) { heard = v; });
        value.Add(c.amount);
        EXPECT_EQ(value.Value(), c.expected) << c.start << " + " << c.amount;
        if (c.expected != c.start) {
            EXPECT_EQ(heard, c.expected) << c.start << " + " << c.amount;
        }
    }
}
