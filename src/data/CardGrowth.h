#pragma once
// How cards grow: what one level adds to each unit type, what a level costs, and whether a won
// card of a type the deck already holds is taken as a level rather than as another card. Read
// from upgrades.json; without that file, or for a type it does not name, every card grows as it
// always has (+1 soldier, +5 health, +1 damage, +0.025 shots/s, +0.25 range and speed a level,
// 5 coins times the level).
#include <cstdint>
#include <vector>

#include "data/UnitType.h"

class AssetReader;

struct CardGrowth {
    struct Level {
        UnitType unitType = UnitType::SOLDIER_BASIC;
        std::int32_t maxHealth = 5;     // health added per level
        std::int32_t damage = 1;        // damage added per level
        float fireRate = 0.025f;        // shots per second added per level
        float range = 0.25f;            // world units added per level
        float speed = 0.25f;            // world units per second added per level
        std::int32_t soldierEvery = 1;  // a soldier joins at each level divisible by it: 1 every level, 2 every second
    };

    // Coins to leave level L: pricePerLevel x L ^ priceExponent, rounded.
    float pricePerLevel = 5;
    float priceExponent = 1;  // 1: linear; above 1 each step costs more than the one before
    bool rewardRaisesHeldType = false;  // a won card of a held type raises that type's lowest card a level
    std::vector<Level> types;           // at most one entry per type

    // The type's entry, or the defaults.
    const Level& For(UnitType unitType) const;

    // Reads upgrades.json: a field left out keeps its default, but the list types is required
    // (it may be empty). Throws AssetError naming the field.
    static CardGrowth Read(AssetReader& r);
};
