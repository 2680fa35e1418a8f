#pragma once
// The bounds of every card stat, whether authored, saved or reached by upgrades. Within them
// every figure the battle derives fits its integer (an upgrade's price, a soldier's hits summed
// over a run) and one card never asks for more soldiers than the battle's crowd can hold.
// Upgrades stop at them.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Card.h"

struct CardLimits {
    static constexpr std::int32_t kMaxLevel = 10'000;
    static constexpr std::int32_t kMaxPrice = 1'000'000'000;  // coins for one upgrade, whatever the curve
    static constexpr std::int32_t kMaxSpawnAmount = 1'000;
    static constexpr std::int32_t kMaxHealth = 100'000'000;
    static constexpr std::int32_t kMaxDamage = 100'000'000;
    static constexpr float kMaxFireRate = 100;  // shots per second
    static constexpr float kMaxRange = 1'000;   // world units
    static constexpr float kMaxSpeed = 1'000;   // world units per second
    // Soldiers of one schedule entry together: well inside the crowd, which both teams share.
    static constexpr std::int64_t kMaxWaveSoldiers = 2'000;
    static constexpr std::int32_t kMaxBuildingHealth = 100'000'000;

    struct Problem {
        const char* field;
        std::string text;  // "must be at least 1, got 0"
    };
    // The first stat outside its bounds (the unit type aside), or none.
    static std::optional<Problem> Check(const Card::Data& card);
    // The same for a base's health.
    static std::optional<std::string> CheckBuildingHealth(std::int32_t health);
};
