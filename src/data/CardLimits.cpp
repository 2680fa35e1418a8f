/*
 * Holds card stats and base health to their bounds and words the first breach as a message. Check
 * lays the stats out as a table and passes each row to Within, so a new stat needs one more row.
 */
#include "data/CardLimits.h"

#include <cmath>
#include <sstream>

namespace {

// Six significant digits by default, so a limit of 100000000 reads 1e+08 in a message.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Written so that a NaN fails every bound.
std::optional<std::string> Within(double value, double min, bool minIncluded, double max) {
    // A damage of 0 passes its included bound, while a speed of 0 fails with "must be above 0, got
    // 0".
    if (minIncluded ? !(value >= min) : !(value > min))
        return std::string(minIncluded ? "must be at least " : "must be above ") + Number(min) + ", got " + Number(value);
    if (!(value <= max)) return "must be at most " + Number(max) + ", got " + Number(value);
    return std::nullopt;
}

}  // namespace

std::optional<CardLimits::Problem> CardLimits::Check(const Card::Data& card) {
    // Row order decides which problem is reported when several stats are out. The integers fit a
    // double exactly, and HUGE_VAL leaves accuracy without an upper limit.
    const struct {
        const char* field;
        double value, min;
        bool minIncluded;
        double max;
    } stats[] = {
        {"level", static_cast<double>(card.level), 1, true, kMaxLevel},
        {"spawnAmount", static_cast<double>(card.spawnAmount), 0, true, kMaxSpawnAmount},
        {"maxHealth", static_cast<double>(card.maxHealth), 1, true, kMaxHealth},
        {"damage", static_cast<double>(card.damage), 0, true, kMaxDamage},
        // The pause between shots is 1 / fireRate.
        {"fireRate", card.fireRate, 0, false, kMaxFireRate},
        {"accuracy", card.accuracy, 0, true, HUGE_VAL},
        {"range", card.range, 0, false, kMaxRange},
        {"speed", card.speed, 0, false, kMaxSpeed},
    };
    for (const auto& s : stats)
        if (std::optional<std::string> problem = Within(s.value, s.min, s.minIncluded, s.max)) return Problem{s.field, *problem};
    return std::nullopt;
}

std::optional<std::string> CardLimits::CheckBuildingHealth(std::int32_t health) {
    return Within(static_cast<double>(health), 1, true, kMaxBuildingHealth);
}
