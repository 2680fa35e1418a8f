/*
 * Prices an upgrade and applies it from the same growth data, both held to the card bounds. Raise
 * changes the card in place and charges nothing, so the caller takes the coins, and must ask for
 * the price first, since it depends on the level before the raise.
 */
#include "data/Upgrader.h"

#include <algorithm>
#include <cmath>

#include "data/CardLimits.h"

std::int32_t Upgrader::Price(const Card::Data& card, const CardGrowth& growth) {
    const double level = std::clamp(card.level, 1, CardLimits::kMaxLevel);
    const double price = std::round(growth.pricePerLevel * std::pow(level, growth.priceExponent));
    // Clamped while still a double, because converting one beyond the 32-bit range is undefined.
    return static_cast<std::int32_t>(std::clamp(price, 0.0, static_cast<double>(CardLimits::kMaxPrice)));
}

bool Upgrader::AtCap(const Card::Data& card) { return card.level >= CardLimits::kMaxLevel; }

void Upgrader::Raise(Card::Data& card, const CardGrowth& growth) {
    if (AtCap(card)) return;
    // Added in 64 bits, so a stat already at its bound stays there rather than wrapping.
    auto raise = [](std::int32_t value, std::int32_t by, std::int32_t max) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{value} + by, max));
    };
    const CardGrowth::Level& step = growth.For(card.unitType);
    card.level = raise(card.level, 1, CardLimits::kMaxLevel);
    // Tests the level just reached: with soldierEvery 5, going from 4 to 5 adds a soldier.
    // soldierEvery is a divisor and must not be 0.
    if (card.level % step.soldierEvery == 0) card.spawnAmount = raise(card.spawnAmount, 1, CardLimits::kMaxSpawnAmount);
    card.maxHealth = raise(card.maxHealth, step.maxHealth, CardLimits::kMaxHealth);
    card.damage = raise(card.damage, step.damage, CardLimits::kMaxDamage);
    card.fireRate = std::min(card.fireRate + step.fireRate, CardLimits::kMaxFireRate);
    card.range = std::min(card.range + step.range, CardLimits::kMaxRange);
    card.speed = std::min(card.speed + step.speed, CardLimits::kMaxSpeed);
}
