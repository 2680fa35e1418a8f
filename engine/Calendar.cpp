/*
 * Yields the replaceable source's day number when one is set, otherwise the local calendar date
 * counted in days.
 */
#include "engine/Calendar.h"

#include <ctime>

namespace engine::Calendar {

namespace {

std::function<std::int32_t()>& Source() {
    static std::function<std::int32_t()> source;
    return source;
}

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar (month 1-12).
std::int32_t DaysFromCivil(int year, int month, int day) {
    // Years start in March so that a leap day falls last: January 2024 becomes month index 10 of
    // 2023.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, era 4 and day 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int32_t SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Falls back to the UTC day, which can differ from the local one.
    if (!localtime_r(&now, &local)) return static_cast<std::int32_t>(now / 86400);
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

std::int32_t Today() { return Source() ? Source()() : SystemToday(); }

void SetSource(std::function<std::int32_t()> source) { Source() = std::move(source); }

}  // namespace engine::Calendar
