/*
 * Checks and counts payments per day: Allows changes nothing, while Take restarts the count
 * whenever the day differs.
 */
#include "data/DailyCount.h"

#include <limits>

bool DailyCount::Allows(std::int32_t today, std::int32_t perDay) const {
    return perDay <= 0 || day != today || count < perDay;
}

void DailyCount::Take(std::int32_t today) {
    if (day != today) {
        day = today;
        count = 0;
    }
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}
