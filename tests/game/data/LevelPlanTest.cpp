/*
 * Checks how a level index becomes a playable schedule. The index wraps round the authored
 * schedules; under a campaign, each completed round moves cards one step up their ladder and, past
 * its top, multiplies their stats, with extra factors on boss levels. The fixture owns the cards,
 * and the schedules and ladders hold pointers to them, so a plan can be compared with authored
 * cards by address. A separate test covers the star thresholds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/Campaign.h"
#include "data/CardLimits.h"
#include "data/LevelPlan.h"

namespace {

// Two schedules over a three-tier ladder of riflemen and a heavy on no ladder.
class LevelPlanTest : public ::testing::Test {
protected:
    LevelPlanTest() {
        for (auto [name, health, damage] : {std::tuple{"basic", 100, 10}, {"veteran", 150, 13}, {"elite", 200, 16}, {"heavy", 300, 20}}) {
            // Each card has its own allocation, so the addresses kept in schedules and ladders
            // survive the growth of the vector.
            cards.push_back(std::make_unique<Card>());
            cards.back()->name = name;
            cards.back()->maxHealth = health;
            cards.back()->damage = damage;
        }
        first.name = "one";
        first.maxBuildingHealh = 300;
        first.timedCards = {{{&Basic(), &Heavy()}, 4.0f}};
        second.name = "two";
        second.maxBuildingHealh = 500;
        second.timedCards = {{{&Veteran()}, 2.0f}, {{&Basic()}, 9.0f, true}};
        schedules = {&first, &second};
    }

    // These accessors rely on the order in which the constructor pushes the cards.
    const Card& Basic() const { return *cards[0]; }
    const Card& Veteran() const { return *cards[1]; }
    const Card& Elite() const { return *cards[2]; }
    const Card& Heavy() const { return *cards[3]; }

    Campaign Rising() const {
        Campaign c;
        c.showRealLevel = true;
        // The heavy is left out, so it has no tier to climb and scales from the first repeat on.
        c.tierLadders = {{&Basic(), &Veteran(), &Elite()}};
        c.cycleFactor = 1.5f;
        c.bossEvery = 4;
        c.bossUnitFactor = 2.0f;
        c.bossBaseFactor = 3.0f;
        return c;
    }

    // Declared ahead of the schedules that point into it, so it is destroyed after them.
    std::vector<std::unique_ptr<Card>> cards;
    TimedDeck first, second;
    std::vector<const TimedDeck*> schedules;
};

TEST_F(LevelPlanTest, WithoutACampaignTheSchedulesRepeatUnchanged) {
    const Campaign plain;
    // Wrap's result is used as an index here, so it has to be 0 or 1 even for -1. The shown number
    // repeats with the schedule: index 40 shows 1 and index 7 shows 2.
    for (std::int32_t index : {0, 1, 2, 7, 40, -1, std::numeric_limits<std::int32_t>::max()}) {
        LevelPlan plan(plain, schedules, index);
        const TimedDeck& authored = *schedules[static_cast<std::size_t>(LevelPlan::Wrap(index, 2))];
        EXPECT_EQ(plan.shownNumber, plan.schedule + 1) << index;
        EXPECT_FALSE(plan.boss) << index;
        EXPECT_EQ(plan.deck.maxBuildingHealh, authored.maxBuildingHealh) << index;
        ASSERT_EQ(plan.deck.timedCards.size(), authored.timedCards.size());
        for (std::size_t i = 0; i < authored.timedCards.size(); ++i) {
            EXPECT_EQ(plan.deck.timedCards[i].cards, authored.timedCards[i].cards) << "the very same cards, index " << index;
            EXPECT_EQ(plan.deck.timedCards[i].timeStamp, authored.timedCards[i].timeStamp);
            EXPECT_EQ(plan.deck.timedCards[i].raid, authored.timedCards[i].raid);
        }
    }
    // The level number is the index plus one, held in 64 bits because this value no longer fits in
    // 32. An empty schedule list throws, as there is nothing to wrap onto.
    EXPECT_EQ(LevelPlan(plain, schedules, std::numeric_limits<std::int32_t>::max()).number, std::int64_t{1} << 31);
    EXPECT_THROW(LevelPlan(plain, {}, 0), std::invalid_argument);
}

TEST_F(LevelPlanTest, EachCycleClimbsTheLadderThenScales) {
    const Campaign rising = Rising();
    // index: level number, cycle, the first schedule's rifleman and heavy (health) and its base.
    const struct {
        std::int32_t index;
        std::int64_t cycle;
        const char* rifleman;
        int riflemanHealth, riflemanDamage, heavyHealth, base;
        bool boss;
    } cases[] = {
        {0, 0, "basic", 100, 10, 300, 300, false},
        {2, 1, "veteran", 150, 13, 450, 300, false},          // one tier up; the heavy is its own top
        {4, 2, "elite", 200, 16, 675, 300, false},
        {6, 3, "elite@1.5", 300, 24, 1013, 450, false},       // past the top: the factor, and the base grows
        {8, 4, "elite@2.25", 450, 36, 1519, 675, false},
    };
    // Even indexes pick the first schedule, and the cycle is the index divided by 2. Index 6 is
    // cycle 3: two steps take the rifleman to elite, and the third scales it, 200 * 1.5 = 300
    // health and 16 * 1.5 = 24 damage. The heavy scales in all three, 300 * 3.375 = 1012.5,
    // rounded to 1013. The base stays at 300 through cycle 2 and becomes 450 here.
    for (const auto& c : cases) {
        LevelPlan plan(rising, schedules, c.index);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(plan.number, c.index + 1);
        EXPECT_EQ(plan.shownNumber, c.index + 1);
        EXPECT_EQ(plan.cycle, c.cycle);
        EXPECT_EQ(plan.boss, c.boss);
        const std::vector<const Card*>& wave = plan.deck.timedCards[0].cards;
        EXPECT_EQ(wave[0]->name, c.rifleman);
        EXPECT_EQ(wave[0]->maxHealth, c.riflemanHealth);
        EXPECT_EQ(wave[0]->damage, c.riflemanDamage);
        EXPECT_EQ(wave[1]->maxHealth, c.heavyHealth);
        EXPECT_EQ(plan.deck.maxBuildingHealh, c.base);
        EXPECT_EQ(plan.deck.timedCards[0].timeStamp, 4.0f);
    }
    // The authored cards are never touched.
    EXPECT_EQ(Elite().maxHealth, 200);
    EXPECT_EQ(Heavy().maxHealth, 300);
}

TEST_F(LevelPlanTest, BossLevelsTakeTheirOwnFactors) {
    const Campaign rising = Rising();
    // Cards climb first and are multiplied afterwards: veteran becomes elite, 200 * 2 = 400
    // health, and basic becomes veteran, 13 * 2 = 26 damage. The base takes the boss factor alone,
    // 500 * 3 = 1500, since cycle 1 is still within the ladder.
    LevelPlan boss(rising, schedules, 3);  // level 4, second schedule, cycle 1
    ASSERT_TRUE(boss.boss);
    EXPECT_EQ(boss.deck.maxBuildingHealh, 1500);
    ASSERT_EQ(boss.deck.timedCards.size(), 2u);
    EXPECT_EQ(boss.deck.timedCards[0].cards[0]->name, "elite@2");
    EXPECT_EQ(boss.deck.timedCards[0].cards[0]->maxHealth, 400);
    EXPECT_EQ(boss.deck.timedCards[1].cards[0]->name, "veteran@2");
    EXPECT_EQ(boss.deck.timedCards[1].cards[0]->damage, 26);
    EXPECT_FALSE(boss.deck.timedCards[0].raid);
    EXPECT_TRUE(boss.deck.timedCards[1].raid);  // a raid stays one, promoted and scaled
    // The boss rhythm counts level numbers, not indexes: index 4 is level 5, while index 7 is
    // level 8, a multiple of 4.
    EXPECT_FALSE(LevelPlan(rising, schedules, 4).boss);
    EXPECT_TRUE(LevelPlan(rising, schedules, 7).boss);
}

TEST_F(LevelPlanTest, FarLevelsStopAtTheCardBounds) {
    Campaign rising = Rising();
    rising.cycleFactor = 10.0f;
    // The index is even, so this is the first schedule, more than a billion cycles in. Ten to such
    // a power is beyond what a double can hold, yet the stats must still land exactly on the
    // bounds.
    LevelPlan far(rising, schedules, std::numeric_limits<std::int32_t>::max() - 1);
    const Card& rifleman = *far.deck.timedCards[0].cards[0];
    EXPECT_EQ(rifleman.maxHealth, CardLimits::kMaxHealth);
    EXPECT_EQ(rifleman.damage, CardLimits::kMaxDamage);
    EXPECT_EQ(far.deck.maxBuildingHealh, CardLimits::kMaxBuildingHealth);
    // Check gives a result that tests false when a card is within its limits.
    EXPECT_FALSE(CardLimits::Check(Card::Data(rifleman)));
}

TEST(CampaignStars, ThresholdsOfTheBaseLeft) {
    Campaign c;
    c.twoStars = 0.4f;
    c.threeStars = 0.8f;
    // Both thresholds are inclusive: exactly 0.4 earns two stars and exactly 0.8 three. Even 0.0
    // gives one star, not zero.
    const struct { float left; int stars; } cases[] = {{0.0f, 1}, {0.39f, 1}, {0.4f, 2}, {0.79f, 2}, {0.8f, 3}, {1.0f, 3}};
    for (const auto& k : cases) EXPECT_EQ(c.Stars(k.left), k.stars) << k.left;
}

}  // namespace
