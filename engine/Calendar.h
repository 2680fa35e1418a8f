#pragma once
// Today's local date from the system clock, as a day number (days since 1970-01-01), for rules
// that count per day. The source is replaceable, so that a test can make tomorrow come.
#include <cstdint>
#include <functional>

namespace engine::Calendar {

std::int32_t Today();
// An empty source puts the system clock back.
void SetSource(std::function<std::int32_t()> source);

}  // namespace engine::Calendar
