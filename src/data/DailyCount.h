#pragma once
// How many times something paid on the last day it paid: the allowance of a rule that pays a
// few times a day. Days are local day numbers (engine::Calendar); a new day starts the count
// again.
#include <cstdint>

struct DailyCount {
    std::int32_t day = 0;    // days since 1970-01-01 of the last payment; 0: never
    std::int32_t count = 0;  // payments on that day

    // perDay 0 or less: no limit.
    bool Allows(std::int32_t today, std::int32_t perDay) const;
    void Take(std::int32_t today);
    bool operator==(const DailyCount&) const = default;
};
