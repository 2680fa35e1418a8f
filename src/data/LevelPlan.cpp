/*
 * Works out what one campaign level plays. The constructor turns the level index into a schedule
 * and a cycle, derives the boss flag and the factors from them, and copies the authored deck entry
 * by entry. The campaign promotes each card first; where a factor other than 1 remains, Scaled
 * makes or reuses a copy that the plan owns.
 */
#include "data/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "data/CardLimits.h"

namespace {

// Rounded and held to [low, high]; a power that overflows stops at high.
std::int32_t Times(std::int32_t value, double factor, std::int32_t low, std::int32_t high) {
    const double scaled = std::round(static_cast<double>(value) * factor);
    // Negated so that a NaN product gives low too, instead of reaching the cast.
    if (!(scaled >= low)) return low;
    if (scaled > high) return high;
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

std::int32_t LevelPlan::Wrap(std::int32_t levelIndex, std::size_t count) {
    auto n = static_cast<std::int64_t>(count);
    // Adding n lifts a negative remainder: index -1 of 3 schedules gives (-1 + 3) % 3 = 2. A count
    // of 0 would divide by zero.
    return static_cast<std::int32_t>((levelIndex % n + n) % n);
}

LevelPlan::LevelPlan(const Campaign& campaign, const std::vector<const TimedDeck*>& schedules, std::int32_t levelIndex) {
    if (schedules.empty()) throw std::invalid_argument("LevelPlan: no schedule to play");
    const auto count = static_cast<std::int64_t>(schedules.size());
    schedule = Wrap(levelIndex, schedules.size());
    // With 3 schedules, index 7 plays schedule 1 in cycle 2 as number 8.
    cycle = levelIndex >= 0 ? levelIndex / count : 0;
    number = levelIndex >= 0 ? std::int64_t{levelIndex} + 1 : schedule + 1;
    boss = campaign.bossEvery > 0 && number % campaign.bossEvery == 0;
    shownNumber = campaign.showRealLevel ? number : schedule + 1;

    const TimedDeck& authored = *schedules[static_cast<std::size_t>(schedule)];
    deck.name = authored.name;
    deck.teamTag = authored.teamTag;
    const double cycleFactor = campaign.cycleFactor;
    const double bossUnits = boss ? campaign.bossUnitFactor : 1.0;
    // The base grows only in cycles past the longest climb: with a climb of 2, cycle 5 gives 3
    // steps and cycle 1 gives 0, a factor of 1.
    const auto baseSteps = static_cast<double>(std::max<std::int64_t>(0, cycle - campaign.LongestClimb()));
    const double baseFactor = std::pow(cycleFactor, baseSteps) * (boss ? campaign.bossBaseFactor : 1.0);
    deck.maxBuildingHealh = Times(authored.maxBuildingHealh, baseFactor, 1, CardLimits::kMaxBuildingHealth);
    for (const TimedDeck::TimedCards& entry : authored.timedCards) {
        TimedDeck::TimedCards played{{}, entry.timeStamp, entry.raid};
        for (const Card* card : entry.cards) {
            const Campaign::Promotion promotion = campaign.Promote(*card, cycle);
            const double factor = std::pow(cycleFactor, static_cast<double>(promotion.pastTop)) * bossUnits;
            played.cards.push_back(factor == 1.0 ? promotion.card : Scaled(*promotion.card, factor));
        }
        deck.timedCards.push_back(std::move(played));
    }
}

// One copy per card and factor, named after both for the placement log ("basic_elite@1.69").
const Card* LevelPlan::Scaled(const Card& card, double factor) {
    for (const Made& made : scaled_)
        if (made.source == &card && made.factor == factor) return made.card.get();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "@%.3g", factor);
    auto copy = std::make_unique<Card>(card);
    copy->name = card.name + suffix;
    copy->maxHealth = Times(card.maxHealth, factor, 1, CardLimits::kMaxHealth);
    copy->damage = Times(card.damage, factor, 0, CardLimits::kMaxDamage);
    // Growing this list moves the owning pointers, not the cards, so pointers already placed in
    // the deck stay valid.
    scaled_.push_back({&card, factor, std::move(copy)});
    return scaled_.back().card.get();
}
