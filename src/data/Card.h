#pragma once
// One unit card: which unit it places and that unit's stats. An authored, read-only asset;
// its nested Data is the mutable copy that hands, saves and upgrades work on.
#include <cstdint>
#include <string>

#include "core/GenericData.h"
#include "data/UnitType.h"

// The nine fields a card and its copy share, with the values a newly made card takes. Written
// once here: the asset, its copy and the loader's fallbacks all read them from this.
struct CardStats {
    UnitType unitType = UnitType::BUILDING_BASE;
    std::int32_t level = 1;        // upgrade level; sets the upgrade price
    std::int32_t spawnAmount = 1;  // soldiers the card places
    std::int32_t maxHealth = 100;  // health of each placed soldier
    std::int32_t damage = 10;      // damage of each hit
    float fireRate = 1.0f;         // shots per second
    float accuracy = 1.0f;         // shooting accuracy
    float range = 5.0f;            // shooting range, world units
    float speed = 1.0f;            // walking speed, world units per second

    bool operator==(const CardStats&) const = default;
};

class Card : public CardStats {
public:
    std::string name;  // asset name, how other assets refer to it

    class Data : public Internal::Core::GenericData, public CardStats {
    public:
        explicit Data(const Card& card) { Fill(&card); }
        Data(const Data& other) = default;
        Data& operator=(const Data& other) = default;

        // Overwrite all nine fields; an absent source throws std::invalid_argument and leaves this as it was.
        void Fill(const Card* card);
        void Fill(const Data* cardData);
        bool CanAct() const override { return spawnAmount > 0; }
        bool operator==(const Data& o) const { return CardStats::operator==(o); }
    };
};
