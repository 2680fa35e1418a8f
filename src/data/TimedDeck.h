#pragma once
// One level's enemy schedule: which cards the enemy releases at which second of the level.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Card.h"
#include "data/Team.h"

class TimedDeck {
public:
    std::string name;  // asset name

    struct TimedCards {
        std::vector<const Card*> cards;
        float timeStamp = 0;  // seconds of scaled game time after the level began
        bool raid = false;    // its soldiers make for the player's base and shoot at nothing else
    };

    std::int32_t maxBuildingHealh = 100;  // health of the enemy base
    Team teamTag = Team::TEAM_RED;
    std::vector<TimedCards> timedCards;   // in release order
};
