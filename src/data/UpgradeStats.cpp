/*
 * Builds the three text columns of a stat table by running one list of rows over a card and, when
 * given, its raised copy. The columns match only line by line, so each row adds to them in step.
 */
#include "data/UpgradeStats.h"

#include <cstdio>

namespace {

// At most three decimals, trailing zeros dropped: 1.025, 4.25, 2.
std::string Figure(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    // Three decimals are always printed, so the trimming stops at the point at the latest:
    // "100.000" becomes "100." and then "100", its own zeros kept.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// An untouched stat gives a difference of exactly 0 and so a blank. A drop needs no sign here, as
// Figure prints the minus.
std::string Change(double now, double next) {
    const double delta = next - now;
    if (delta == 0) return "";
    return (delta > 0 ? "+" : "") + Figure(delta);
}

}  // namespace

UpgradeStats UpgradeStats::Of(const Card::Data& now, const Card::Data* next) {
    struct Row {
        const char* name;
        double (*read)(const Card::Data&);
        const char* unit;
    };
    static const Row rows[] = {
        {"SOLDIERS", [](const Card::Data& c) { return static_cast<double>(c.spawnAmount); }, ""},
        {"HEALTH", [](const Card::Data& c) { return static_cast<double>(c.maxHealth); }, ""},
        {"DAMAGE", [](const Card::Data& c) { return static_cast<double>(c.damage); }, ""},
        {"FIRE RATE", [](const Card::Data& c) { return static_cast<double>(c.fireRate); }, "/s"},
        {"RANGE", [](const Card::Data& c) { return static_cast<double>(c.range); }, ""},
        {"SPEED", [](const Card::Data& c) { return static_cast<double>(c.speed); }, ""},
        {"ACCURACY", [](const Card::Data& c) { return static_cast<double>(c.accuracy) * 100; }, "%"},
    };
    UpgradeStats stats;
    for (const Row& row : rows) {
        // Tests names for all three columns, because changes can still be empty after several rows
        // and would lose its line breaks.
        if (!stats.names.empty()) {
            stats.names += '\n';
            stats.values += '\n';
            stats.changes += '\n';
        }
        stats.names += row.name;
        stats.values += Figure(row.read(now)) + row.unit;
        if (next) stats.changes += Change(row.read(now), row.read(*next));
    }
    return stats;
}
