#pragma once
// One level of the campaign as it is played: its number, the schedule it repeats, its cycle, and
// the enemy's timed deck with every card promoted and scaled for that cycle (Campaign says how).
// It owns the scaled cards its deck points at, so it is neither copied nor moved; it must
// outlive the wave routine that releases its deck.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Campaign.h"
#include "data/TimedDeck.h"

class LevelPlan {
public:
    // schedules must not be empty (std::invalid_argument). A negative index plays its wrapped
    // schedule in the first cycle.
    LevelPlan(const Campaign& campaign, const std::vector<const TimedDeck*>& schedules, std::int32_t levelIndex);
    LevelPlan(const LevelPlan&) = delete;
    LevelPlan& operator=(const LevelPlan&) = delete;

    // The level index mapped onto count schedules (a negative index wraps too).
    static std::int32_t Wrap(std::int32_t levelIndex, std::size_t count);

    std::int64_t number = 1;       // the level's own number, from 1
    std::int32_t schedule = 0;     // index of the schedule it plays
    std::int64_t cycle = 0;        // full rounds of the schedules before it
    bool boss = false;
    std::int64_t shownNumber = 1;  // what the label shows: number, or schedule + 1 (Campaign::showRealLevel)
    TimedDeck deck;                // the enemy's schedule and base as this level plays them

private:
    struct Made {
        const Card* source;
        double factor;
        std::unique_ptr<Card> card;
    };
    const Card* Scaled(const Card& card, double factor);

    std::vector<Made> scaled_;
};
