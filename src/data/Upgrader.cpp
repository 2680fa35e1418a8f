#include "data/Upgrader.h"

#include <algorithm>

#include "data/CardLimits.h"

std::int32_t Upgrader::Price(const Card::Data& card) {
    return std::clamp(card.level, 1, CardLimits::kMaxLevel) * kPricePerLevel;
}

bool Upgrader::AtCap(const Card::Data& card) { return card.level >= CardLimits::kMaxLevel; }

void Upgrader::Raise(Card::Data& card) {
    if (AtCap(card)) return;
    // Added in 64 bits, so a stat already at its bound stays there rather than wrapping.
    auto raise = [](std::int32_t value, std::int32_t by, std::int32_t max) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{value} + by, max));
    };
    card.level = raise(card.level, 1, CardLimits::kMaxLevel);
    card.spawnAmount = raise(card.spawnAmount, 1, CardLimits::kMaxSpawnAmount);
    card.maxHealth = raise(card.maxHealth, 5, CardLimits::kMaxHealth);
    card.damage = raise(card.damage, 1, CardLimits::kMaxDamage);
    card.fireRate = std::min(card.fireRate + 0.025f, CardLimits::kMaxFireRate);
    card.range = std::min(card.range + 0.25f, CardLimits::kMaxRange);
    card.speed = std::min(card.speed + 0.25f, CardLimits::kMaxSpeed);
}
