/*
 * Checks how a won card enters a deck: with raising off it is appended, with raising on it lifts
 * the lowest held card of its type by one level, and it is appended after all when that type is
 * absent or held only at the cap. Join changes the deck in place and returns the kind of outcome
 * with a pointer to the card that took the reward. That pointer leads into the deck, so the deck
 * has to outlive the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/CardLimits.h"
#include "data/DeckReward.h"

namespace {

Card MakeCard(UnitType type, int level, int amount) {
    Card card;
    card.unitType = type;
    card.level = level;
    card.spawnAmount = amount;
    return card;
}

std::unique_ptr<Deck::Data> DeckOf(const std::vector<Card>& cards) {
    auto deck = std::make_unique<Deck::Data>();
    // A fresh record has no list at all, so one must be created before anything is pushed.
    deck->_Cards.emplace();
    for (const Card& card : cards) deck->_Cards->push_back(std::make_unique<Card::Data>(card));
    return deck;
}

std::vector<int> Levels(const Deck::Data& deck) {
    std::vector<int> levels;
    for (const auto& card : *deck._Cards) levels.push_back(card->level);
    return levels;
}

}  // namespace

TEST(DeckReward, AWonCardJoinsOrRaisesTheLowestHeldCardOfItsType) {
    const Card rifle2 = MakeCard(UnitType::SOLDIER_BASIC, 2, 3), rifle1 = MakeCard(UnitType::SOLDIER_BASIC, 1, 3);
    const Card heavy = MakeCard(UnitType::SOLDIER_HEAVY, 1, 1), sniper = MakeCard(UnitType::SOLDIER_SNIPER, 1, 1);
    Card capped = rifle1;
    capped.level = CardLimits::kMaxLevel;
    // In the fourth case the deck levels are 2, 1, 1. The lowest rifleman sits at index 2 and goes
    // from 1 to 2, giving 2, 1, 2. The reward's own level 2 plays no part in the result.
    const struct {
        const char* name;
        bool raises;
        std::vector<Card> deck;
        Card reward;
        DeckReward::Kind kind;
        std::vector<int> levels;  // of the deck afterwards
        int taker;                // index of the card that took the reward
    } cases[] = {
        {"default: a held type joins as a copy", false, {rifle1, heavy}, rifle1, DeckReward::Kind::Copy, {1, 1, 1}, 2},
        {"default: a new type joins", false, {rifle1, heavy}, sniper, DeckReward::Kind::NewCard, {1, 1, 1}, 2},
        {"raising: a new type still joins", true, {rifle1, heavy}, sniper, DeckReward::Kind::NewCard, {1, 1, 1}, 2},
        {"raising: the lowest of the type rises", true, {rifle2, heavy, rifle1}, rifle2, DeckReward::Kind::Level, {2, 1, 2}, 2},
        {"raising: the first of equals rises", true, {heavy, rifle1, rifle1}, rifle1, DeckReward::Kind::Level, {1, 2, 1}, 1},
        {"raising: a type held only at the cap joins", true, {capped}, rifle1, DeckReward::Kind::Copy, {CardLimits::kMaxLevel, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardGrowth growth;
        growth.rewardRaisesHeldType = c.raises;
        std::unique_ptr<Deck::Data> deck = DeckOf(c.deck);
        DeckReward taken = DeckReward::Join(*deck, c.reward, growth);
        EXPECT_EQ(taken.kind, c.kind);
        EXPECT_EQ(Levels(*deck), c.levels);
        // Compares addresses, so an equal copy outside the deck would not pass.
        EXPECT_EQ(taken.card, (*deck->_Cards)[static_cast<std::size_t>(c.taker)].get());
    }
}

TEST(DeckReward, ARaiseGrowsTheCardByItsTypesStepsAndIsNamedOnTheScreen) {
    CardGrowth growth;
    growth.rewardRaisesHeldType = true;
    // One raise adds 20 to the default health of 100 and 3 to the default damage of 10.
    growth.types.push_back({UnitType::SOLDIER_BASIC, 20, 3, 0, 0, 0, 2});
    std::unique_ptr<Deck::Data> deck = DeckOf({MakeCard(UnitType::SOLDIER_BASIC, 1, 3)});
    DeckReward taken = DeckReward::Join(*deck, MakeCard(UnitType::SOLDIER_BASIC, 1, 3), growth);
    ASSERT_EQ(deck->_Cards->size(), 1u);
    EXPECT_EQ(taken.card->maxHealth, 120);
    EXPECT_EQ(taken.card->damage, 13);
    EXPECT_EQ(taken.card->spawnAmount, 4) << "level 2 brings a soldier";

    // Only the part before the line break is used as the name. The other two kinds ignore the name
    // and never touch the card, so a null card works there.
    EXPECT_EQ(taken.Text("RIFLEMAN\nSteady fire at mid range"), "RIFLEMAN +1 LEVEL");
    EXPECT_EQ((DeckReward{nullptr, DeckReward::Kind::Copy}).Text("RIFLEMAN"), "+1");
    EXPECT_EQ((DeckReward{nullptr, DeckReward::Kind::NewCard}).Text("RIFLEMAN"), "NEW CARD!");
}

TEST(DeckReward, ADeckWithoutACardListIsRefused) {
    Deck::Data deck;
    // An absent list is not an empty one: Join throws and does not create it.
    EXPECT_THROW(DeckReward::Join(deck, MakeCard(UnitType::SOLDIER_BASIC, 1, 1), CardGrowth{}), std::invalid_argument);
}
