/*
 * Reads the upgrade curve and looks up a unit type's growth in it. Each value starts from its
 * default, is replaced if the file gives one, and is then held to a range by Within, which throws
 * through the reader. Read calls Finish on each entry of types, but not on the reader it is given.
 */
#include "data/CardGrowth.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>

#include "data/AssetReader.h"

namespace {

// Far above any sensible curve; the price itself is held to CardLimits::kMaxPrice.
constexpr float kMaxPricePerLevel = 1'000'000;
constexpr float kMaxPriceExponent = 4;
constexpr float kMaxStepPerLevel = 1'000;  // of a float stat; an integer stat saturates at its card bound

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Written so that a NaN fails.
void Within(AssetReader& r, std::string_view key, double value, double min, double max) {
    if (!(value >= min)) r.Fail(key, "must be at least " + Number(min) + ", got " + Number(value));
    if (!(value <= max)) r.Fail(key, "must be at most " + Number(max) + ", got " + Number(value));
}

CardGrowth::Level ReadLevel(AssetReader& e) {
    CardGrowth::Level g;
    g.unitType = e.Unit("unitType");
    // Relies on the order of the enumeration: whatever stands before SOLDIER_BASIC is refused as
    // not a soldier.
    if (g.unitType < UnitType::SOLDIER_BASIC)
        e.Fail("unitType", std::string(UnitTypeName(g.unitType)) + " is not a soldier type; only cards grow");
    g.maxHealth = e.Int("maxHealth", g.maxHealth);
    Within(e, "maxHealth", g.maxHealth, 0, std::numeric_limits<std::int32_t>::max());
    g.damage = e.Int("damage", g.damage);
    Within(e, "damage", g.damage, 0, std::numeric_limits<std::int32_t>::max());
    g.fireRate = e.Float("fireRate", g.fireRate);
    Within(e, "fireRate", g.fireRate, 0, kMaxStepPerLevel);
    g.range = e.Float("range", g.range);
    Within(e, "range", g.range, 0, kMaxStepPerLevel);
    g.speed = e.Float("speed", g.speed);
    Within(e, "speed", g.speed, 0, kMaxStepPerLevel);
    g.soldierEvery = e.Int("soldierEvery", g.soldierEvery);
    // The least value is 1, not 0 as for the stats above, because levels are tested for being
    // divisible by it.
    Within(e, "soldierEvery", g.soldierEvery, 1, std::numeric_limits<std::int32_t>::max());
    e.Finish();
    return g;
}

}  // namespace

const CardGrowth::Level& CardGrowth::For(UnitType unitType) const {
    // Static, so the returned reference stays good after the call. Its unitType remains
    // SOLDIER_BASIC whichever type was asked for.
    static const Level kDefault{};
    auto it = std::find_if(types.begin(), types.end(), [&](const Level& l) { return l.unitType == unitType; });
    return it == types.end() ? kDefault : *it;
}

CardGrowth CardGrowth::Read(AssetReader& r) {
    CardGrowth growth;
    growth.pricePerLevel = r.Float("pricePerLevel", growth.pricePerLevel);
    Within(r, "pricePerLevel", growth.pricePerLevel, 0, kMaxPricePerLevel);
    growth.priceExponent = r.Float("priceExponent", growth.priceExponent);
    // Below 1 the price would rise by less at each level. With 5 coins per level and an exponent
    // of 2, leaving level 3 costs 5 x 9 = 45.
    Within(r, "priceExponent", growth.priceExponent, 1, kMaxPriceExponent);
    growth.rewardRaisesHeldType = r.Bool("rewardRaisesHeldType", growth.rewardRaisesHeldType);
    std::vector<AssetReader> entries = r.Objects("types");
    for (AssetReader& entry : entries) {
        Level level = ReadLevel(entry);
        // Compared before the push below, so an entry never meets itself, and the index reported
        // matches its place in the list.
        entry.RefuseRepeatedKey("unitType", UnitTypeName(level.unitType), "types", growth.types,
                                [&](const Level& earlier) { return earlier.unitType == level.unitType; });
        growth.types.push_back(level);
    }
    return growth;
}
