/*
 * Runs a per-day counter through its limit check and its increment, covering a change of day in
 * either direction, limits of zero and below, and a count already at the 32-bit maximum.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/DailyCount.h"

namespace {

TEST(DailyCount, PaysUpToTheLimitEachDayAndAgainTheNextDay) {
    DailyCount count;
    const std::int32_t today = 19876;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(count.Allows(today, 3)) << i;
        count.Take(today);
    }
    EXPECT_FALSE(count.Allows(today, 3));
    EXPECT_TRUE(count.Allows(today + 1, 3)) << "a new day";
    EXPECT_TRUE(count.Allows(today - 1, 3)) << "a clock put back is another day too";
    // Taking on another day restarts at 1; it doesn't add to the 3 already taken.
    count.Take(today + 1);
    EXPECT_TRUE(count == (DailyCount{today + 1, 1}));
}

TEST(DailyCount, NoLimitAlwaysPaysAndTheCountNeverWraps) {
    DailyCount count{5, std::numeric_limits<std::int32_t>::max()};
    EXPECT_TRUE(count.Allows(5, 0));
    EXPECT_TRUE(count.Allows(5, -1));
    EXPECT_FALSE(count.Allows(5, 1));
    count.Take(5);
    EXPECT_EQ(count.count, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
