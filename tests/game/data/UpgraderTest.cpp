/*
 * Pins down what an upgrade costs and what it changes. Both tests build cards through Level and
 * hand them to Upgrader with a CardGrowth: Price turns a card's level into a whole price, while
 * Raise alters the card in place, one level per call. Fields that Level does not set keep Card's
 * defaults, and the exact rifle stats at the end depend on them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/CardGrowth.h"
#include "data/CardLimits.h"
#include "data/Upgrader.h"

namespace {

Card::Data Level(UnitType type, std::int32_t level, std::int32_t amount = 2) {
    Card card;
    card.unitType = type;
    card.level = level;
    card.spawnAmount = amount;
    return Card::Data(card);
}

CardGrowth Curve(float perLevel, float exponent) {
    CardGrowth growth;
    growth.pricePerLevel = perLevel;
    growth.priceExponent = exponent;
    return growth;
}

}  // namespace

TEST(Upgrader, PriceFollowsTheAuthoredCurve) {
    // The price is pricePerLevel times the level to the power priceExponent, rounded and capped at
    // kMaxPrice. The default curve is linear: 5 at level 1, 35 at level 7.
    const struct {
        const char* name;
        CardGrowth growth;
        std::int32_t level, price;
    } cases[] = {
        {"default, level 1", {}, 1, 5},
        {"default, level 7", {}, 7, 35},
        {"steeper: 4 x 9^1.5 = 108", Curve(4, 1.5f), 9, 108},
        {"rounded: 3 x 2^1.5 = 8.49", Curve(3, 1.5f), 2, 8},
        {"held to the price bound", Curve(1'000'000, 4), CardLimits::kMaxLevel - 1, CardLimits::kMaxPrice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Upgrader::Price(Level(UnitType::SOLDIER_BASIC, c.level), c.growth), c.price);
    }
    // Faster than linear: each step dearer than the last by more.
    const CardGrowth steep = Curve(5, 1.4f);
    std::int32_t lastStep = 0;
    for (std::int32_t level = 2; level < 30; ++level) {
        std::int32_t step = Upgrader::Price(Level(UnitType::SOLDIER_BASIC, level), steep) -
                            Upgrader::Price(Level(UnitType::SOLDIER_BASIC, level - 1), steep);
        // Equal steps pass, because rounding to whole prices can level out neighbours. From level
        // 1 the prices run 5, 13, 23, 35, so the steps are 8, 10, 12.
        EXPECT_GE(step, lastStep) << "level " << level;
        lastStep = step;
    }
}

TEST(Upgrader, EachTypeGrowsByItsOwnSteps) {
    CardGrowth growth;
    growth.types.push_back({UnitType::SOLDIER_TANK, 40, 0, 0, 0, 0.1f, 2});
    // A tank gains its health and speed every level and a soldier at every second level.
    Card::Data tank = Level(UnitType::SOLDIER_TANK, 1);
    // Raise writes into tank, so the starting stats are copied first.
    const Card::Data before = tank;
    Upgrader::Raise(tank, growth);
    EXPECT_EQ(tank.level, 2);
    EXPECT_EQ(tank.spawnAmount, 3) << "level 2 is a soldier level";
    EXPECT_EQ(tank.maxHealth, before.maxHealth + 40);
    EXPECT_EQ(tank.damage, before.damage);
    EXPECT_EQ(tank.fireRate, before.fireRate);
    EXPECT_EQ(tank.range, before.range);
    EXPECT_FLOAT_EQ(tank.speed, before.speed + 0.1f);
    Upgrader::Raise(tank, growth);
    EXPECT_EQ(tank.spawnAmount, 3) << "level 3 is not";
    // Level 4 is even again: the amounts run 2, 3, 3, 4.
    Upgrader::Raise(tank, growth);
    EXPECT_EQ(tank.spawnAmount, 4);
    EXPECT_EQ(tank.accuracy, before.accuracy);

    // A type the growth does not name takes the old steps.
    Card::Data rifle = Level(UnitType::SOLDIER_BASIC, 1);
    Upgrader::Raise(rifle, growth);
    EXPECT_EQ(rifle.spawnAmount, 3);
    EXPECT_EQ(rifle.maxHealth, 105);
    EXPECT_EQ(rifle.damage, 11);
    EXPECT_FLOAT_EQ(rifle.fireRate, 1.025f);
    EXPECT_FLOAT_EQ(rifle.range, 5.25f);
    EXPECT_FLOAT_EQ(rifle.speed, 1.25f);
}
