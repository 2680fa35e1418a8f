#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Calendar.h"

namespace {

// The system's local date, counted from 1970-01-01, and a source that replaces it until reset.
TEST(Calendar, TodayIsTheLocalDateUntilASourceReplacesIt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int32_t today = engine::Calendar::Today();
    std::tm back{};
    back.tm_year = 70;
    back.tm_mday = 1 + today;  // mktime normalises the day into a date
    back.tm_hour = 12;
    back.tm_isdst = -1;
    std::mktime(&back);
    EXPECT_EQ(back.tm_year, local.tm_year);
    EXPECT_EQ(back.tm_yday, local.tm_yday);

    engine::Calendar::SetSource([] { return 20000; });
    EXPECT_EQ(engine::Calendar::Today(), 20000);
    engine::Calendar::SetSource(nullptr);
    EXPECT_EQ(engine::Calendar::Today(), today);
}

}  // namespace
