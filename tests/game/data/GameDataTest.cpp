/*
 * Pins down the basic game records: the defaults of new assets, the filling and cloning of their
 * runtime copies, and the lookups of the constants. Card and Deck are shared assets, and a Deck
 * merely points at its cards, while the Data records own separate copies that play can spend or
 * upgrade. The constants' getters find just what Init has entered from the authored lists, so Init
 * has to run first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/Card.h"
#include "data/Constants.h"
#include "data/Deck.h"
#include "data/TimedDeck.h"

using Internal::Game::Constants;

namespace {

Card MakeCard(UnitType type, int amount, int health) {
    Card card;
    card.unitType = type;
    card.spawnAmount = amount;
    card.maxHealth = health;
    return card;
}

}  // namespace

TEST(GameData, NewAssetsReadTheirConstructionDefaults) {
    Card card;
    Card::Data data(card);
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.spawnAmount, 1);
    EXPECT_EQ(data.maxHealth, 100);
    EXPECT_EQ(data.damage, 10);
    EXPECT_EQ(data.fireRate, 1.0f);
    EXPECT_EQ(data.accuracy, 1.0f);
    EXPECT_EQ(data.range, 5.0f);
    EXPECT_EQ(data.speed, 1.0f);
    EXPECT_EQ(Deck().maxBuildingHealh, 100);
    EXPECT_EQ(TimedDeck().maxBuildingHealh, 100);
    // A record built without an asset does not inherit the asset's 100: its base health is 0 and
    // its card list is absent, not empty.
    Deck::Data empty;
    EXPECT_FALSE(empty._Cards.has_value());
    EXPECT_EQ(empty.maxBuildingHealh, 0);
    EXPECT_EQ(empty.teamTag, Team::TEAM_BLUE);
}

TEST(GameData, CanActWhileSoldiersRemain) {
    // A negative amount counts as no soldiers left, the same as zero.
    const struct { int amount; bool canAct; } cases[] = {{-1, false}, {0, false}, {1, true}, {5, true}};
    for (const auto& c : cases) {
        Card::Data data(MakeCard(UnitType::SOLDIER_BASIC, c.amount, 100));
        EXPECT_EQ(data.CanAct(), c.canAct) << c.amount;
    }
}

TEST(GameData, CardFillOverwritesEveryFieldAndRefusesAbsentSource) {
    // Each value set on this source differs from the target's, so a field that Fill skipped would
    // keep its old value and break the comparison.
    Card heavy = MakeCard(UnitType::SOLDIER_HEAVY, 2, 240);
    heavy.level = 4;
    heavy.damage = 7;
    heavy.fireRate = 2.5f;
    heavy.accuracy = 0.5f;
    heavy.range = 3.5f;
    heavy.speed = 1.25f;
    Card::Data data(MakeCard(UnitType::SOLDIER_BASIC, 3, 100));
    data.Fill(&heavy);
    EXPECT_EQ(data, Card::Data(heavy));

    Card::Data before = data;
    // The cast picks the overload; a bare nullptr would fit both and not compile. Comparing with
    // the earlier copy afterwards shows that the refusal comes before any write.
    EXPECT_THROW(data.Fill(static_cast<const Card*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(data.Fill(static_cast<const Card::Data*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(data, before);
}

TEST(GameData, DeckFillReplacesAndMakesIndependentRecords) {
    Card basic = MakeCard(UnitType::SOLDIER_BASIC, 3, 100);
    Card sniper = MakeCard(UnitType::SOLDIER_SNIPER, 1, 60);
    Deck deck;
    // The deck stores plain pointers, so both cards must stay alive while it is being read.
    deck.cards = {&basic, &basic, &sniper};
    deck.maxBuildingHealh = 500;

    Deck::Data data;
    data.Fill(&deck);
    data.Fill(&deck);  // a second fill replaces the list, it does not append
    // Appending would have left 6 records. The lines below index the list, so a wrong size has to
    // end the test here.
    ASSERT_EQ(data._Cards->size(), 3u);
    EXPECT_EQ(data.maxBuildingHealh, 500);
    EXPECT_EQ((*data._Cards)[2]->unitType, UnitType::SOLDIER_SNIPER);

    // The same card twice gives two records: spending one leaves the other and the asset alone.
    EXPECT_NE((*data._Cards)[0].get(), (*data._Cards)[1].get());
    (*data._Cards)[0]->spawnAmount = 0;
    EXPECT_EQ((*data._Cards)[1]->spawnAmount, 3);
    EXPECT_EQ(basic.spawnAmount, 3);
}

TEST(GameData, CloneIsDeepInBothDirections) {
    Card basic = MakeCard(UnitType::SOLDIER_BASIC, 3, 100);
    Deck deck;
    deck.cards = {&basic};
    Deck::Data source;
    source.Fill(&deck);

    // The changes on either side use different fields, so each direction is proved by itself: the
    // source keeps its 3 soldiers and the clone its level 1.
    auto clone = Deck::Data::Clone(source);
    (*clone->_Cards)[0]->spawnAmount -= 1;  // the hand spends a soldier
    EXPECT_EQ((*source._Cards)[0]->spawnAmount, 3);

    (*source._Cards)[0]->level = 2;  // an upgrade of the saved deck
    EXPECT_EQ((*clone->_Cards)[0]->level, 1);

    Deck::Data target;
    // 42 is a marker: a Fill that wrote anything before refusing null would change it or create
    // the card list.
    target.maxBuildingHealh = 42;
    EXPECT_THROW(target.Fill(static_cast<const Deck::Data*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(target.Fill(static_cast<const Deck*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(target.maxBuildingHealh, 42);
    EXPECT_FALSE(target._Cards.has_value());
}

TEST(GameData, ConstantsLookupsAndTheirErrors) {
    Constants c;
    c.teams = {{Team::TEAM_BLUE, {0, 0, 1, 1}, {0, 0, 0.2f, 1}, "skin_blue"}, {Team::TEAM_RED, {1, 0, 0, 1}, {0.2f, 0, 0, 1}, "skin_red"}};
    c.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"}};
    // Init throws on a repeated key, so a second run must not trip over the entries left by the
    // first.
    c.Init();
    c.Init();  // twice is the same as once
    EXPECT_EQ(c.teamDic.size(), 2u);
    EXPECT_EQ(c.GetTeamColor(Team::TEAM_RED), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(c.GetShadowColor(Team::TEAM_BLUE), engine::Color(0, 0, 0.2f, 1));
    EXPECT_EQ(c.GetSkinTexture(Team::TEAM_RED), "skin_red");
    EXPECT_EQ(c.GetUnitVisualData(UnitType::SOLDIER_BASIC).unitIcon, "icon_basic");

    // An unlisted key throws; no default colour, skin or unit entry is handed out in its place.
    EXPECT_THROW(c.GetTeamColor(Team::TEAM_GRAY), std::out_of_range);
    EXPECT_THROW(c.GetShadowColor(Team::TEAM_GRAY), std::out_of_range);
    EXPECT_THROW(c.GetSkinTexture(Team::TEAM_GRAY), std::out_of_range);
    EXPECT_THROW(c.GetUnitVisualData(UnitType::SOLDIER_TANK), std::out_of_range);

    c.SetSpawnAllAtOnce(true);
    EXPECT_TRUE(c.spawnAtOnce);
}

TEST(GameData, ConstantsInitStopsAtADuplicateKey) {
    Constants c;
    // Init enters the rows in order. Blue gets "a", the second blue row throws, and red is never
    // reached. The maps therefore stay partly filled after a failure, with the first entry kept.
    c.teams = {{Team::TEAM_BLUE, {}, {}, "a"}, {Team::TEAM_BLUE, {}, {}, "b"}, {Team::TEAM_RED, {}, {}, "c"}};
    try {
        c.Init();
        FAIL() << "duplicate team accepted";
    } catch (const std::invalid_argument& e) {
        // The message has to name the repeated team, so that a bad row can be found in the data.
        EXPECT_NE(std::string(e.what()).find("TEAM_BLUE"), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.GetSkinTexture(Team::TEAM_BLUE), "a");
    EXPECT_THROW(c.GetTeamColor(Team::TEAM_RED), std::out_of_range);

    // Units follow the same rule: the first tank row stays readable after the throw.
    Constants v;
    v.unitVisualData = {{UnitType::SOLDIER_TANK, "x", "i"}, {UnitType::SOLDIER_TANK, "y", "j"}};
    EXPECT_THROW(v.Init(), std::invalid_argument);
    EXPECT_EQ(v.GetUnitVisualData(UnitType::SOLDIER_TANK).unitInfo, "x");
}
