#pragma once
// The player's starting hand (an authored asset) and its mutable copy, the deck data record,
// which owns its card data records: a filled or cloned record never shares one with its source.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Card.h"
#include "data/Team.h"

class Deck {
public:
    std::string name;  // asset name

    std::vector<const Card*> cards;       // in hand order; one card may appear more than once
    std::int32_t maxBuildingHealh = 100;  // health of the player's base
    Team teamTag = Team::TEAM_BLUE;

    class Data {
    public:
        Data() = default;
        Data(const Data&) = delete;
        Data& operator=(const Data&) = delete;

        using CardList = std::vector<std::unique_ptr<Card::Data>>;
        std::optional<CardList> _Cards;  // absent until filled
        std::int32_t maxBuildingHealh = 0;
        Team teamTag = Team::TEAM_BLUE;

        // Replace the card list with new records made from the source (deep copy);
        // an absent source throws std::invalid_argument and leaves this as it was.
        void Fill(const Deck* deck);
        void Fill(const Data* deckData);
        static std::unique_ptr<Data> Clone(const Data& data);
    };
};
