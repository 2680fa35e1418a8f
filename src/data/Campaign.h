#pragma once
// The campaign past the authored schedules (campaign.json). Level n plays schedule
// (n - 1) mod count; each full cycle of count levels moves every enemy card one step up its tier
// ladder, and each step a card would take past the top of its ladder multiplies its health and
// damage by cycleFactor instead (a card on no ladder is its own top). The enemy base grows by
// cycleFactor for each cycle past the longest ladder's top. Every bossEvery-th level is a boss
// level, with its own factors on top. A win earns stars by the share of the player's base left.
//
// Every default keeps the plain rule: the schedules simply repeat, unchanged, and the label
// shows the schedule's number, not the level's.
#include <cstdint>
#include <vector>

#include "data/Card.h"

class Campaign {
public:
    static constexpr std::int32_t kMaxStars = 3;

    bool showRealLevel = false;                         // the label shows the level's own number
    std::vector<std::vector<const Card*>> tierLadders;  // each: one unit type's enemy cards, weakest first
    float cycleFactor = 1.0f;                           // per step past a ladder's top: enemy health, damage, base health
    std::int32_t bossEvery = 0;                         // every bossEvery-th level is a boss level; 0: none
    float bossUnitFactor = 1.0f;                        // enemy health and damage on a boss level
    float bossBaseFactor = 1.0f;                        // enemy base health on a boss level
    float twoStars = 0.34f;                             // share of the player's base health left for two stars (0..1)
    float threeStars = 0.67f;                           // ... and for three

    // 1 to kMaxStars for a win with this share (0..1) of the player's base health left.
    std::int32_t Stars(float healthLeft) const;

    struct Promotion {
        const Card* card;     // the card steps up the ladder, or the ladder's top
        std::int64_t pastTop;  // the steps that did not fit on the ladder
    };
    Promotion Promote(const Card& card, std::int64_t steps) const;
    // Steps of the longest ladder, from its bottom to its top.
    std::int64_t LongestClimb() const;
};
