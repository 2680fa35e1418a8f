/*
 * Holds what the save tests share: a fixture that restarts the game against a temporary store, and
 * free helpers that build and compare records without a scene. A test seeds Prefs, calls Start and
 * then drives saving through the scene. Start destroys the previous scene, so a record passes from
 * one run to the next only through the store. KnownRecord and kKnownRecordText state the same
 * record twice and must be changed together.
 */
#pragma once
// A private save directory per test, the log lines it produced, and game starts: each start is
// a new scene whose SaveManager runs its set-up as the battle scene would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/SaveManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/Support.h"

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::SetDirectory(dir.str()); }
    // The scene goes first, so that anything its objects still write while being destroyed lands
    // in the test's own directory.
    void TearDown() override {
        scene.reset();
        engine::Prefs::SetDirectory("");
    }

    // A new run of the game: a fresh scene whose SaveManager has just been set up.
    SaveManager& Start(bool deleteAtStart = false) {
        // Two managers never exist side by side, and a reference returned by an earlier Start is
        // dangling from here on.
        scene.reset();
        engine::Prefs::Close();
        scene = std::make_unique<engine::Scene>();
        engine::GameObject* go = scene->Create("SaveManager");
        // The object stays inactive until deleteAtStart is set, because activation is what runs
        // the manager's set-up; a flag set later would come too late for it.
        go->SetActive(false);
        auto* manager = go->AddComponent<SaveManager>();
        manager->deleteAtStart = deleteAtStart;
        go->SetActive(true);
        return *manager;
    }

    // Counts lines equal to the whole text, not lines containing it; each comparison adds 0 or 1.
    int Count(const std::vector<std::string>& lines, std::string_view line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }

    // Members are destroyed in reverse order, so the directory outlives both the log capture and
    // the scene.
    testsupport::TempDir dir{"deckfront-save"};
    testsupport::LogCapture log;
    std::unique_ptr<engine::Scene> scene;
};

// A record with every kind of value, and its stored text.
inline Card::Data MakeCard(UnitType type, int level, int amount, int health, int damage, float fireRate, float accuracy,
                           float range, float speed) {
    // The parameters are a run of ints followed by a run of floats, so two swapped arguments still
    // compile; keep to the order of the keys in the stored text.
    Card::Data card{Card{}};
    card.unitType = type;
    card.level = level;
    card.spawnAmount = amount;
    card.maxHealth = health;
    card.damage = damage;
    card.fireRate = fireRate;
    card.accuracy = accuracy;
    card.range = range;
    card.speed = speed;
    return card;
}

// Stars and daily allowances stay at their defaults, which is why the text below has no keys for
// them. Each call builds its own cards, so a test may spoil its copy.
inline SaveData KnownRecord() {
    SaveData record;
    record.saveGenerated = true;
    record.onboardingList = std::vector<bool>{true};
    record._PlayerDeck = std::make_unique<Deck::Data>();
    record._PlayerDeck->_Cards.emplace();
    record._PlayerDeck->_Cards->push_back(std::make_unique<Card::Data>(
        MakeCard(UnitType::SOLDIER_BASIC, 2, 3, 110, 12, 1.025f, 0.8f, 5.5f, 1.0f)));
    record._PlayerDeck->_Cards->push_back(std::make_unique<Card::Data>(
        MakeCard(UnitType::SOLDIER_TANK, 1, 1, 400, 40, 0.3f, 0.95f, 7.0f, 0.6f)));
    record._PlayerDeck->maxBuildingHealh = 150;
    record._PlayerDeck->teamTag = Team::TEAM_BLUE;
    record.levelIndex = 7;
    record.coinCount = 12;
    return record;
}

// Key order and number form are part of the expectation: 0.3f is written as 0.3 without float
// noise, and a whole value keeps its ".0".
inline constexpr const char* kKnownRecordText =
    R"({"saveGenerated":true,"onboardingList":[true],"_PlayerDeck":{"_Cards":[)"
    R"({"unitType":5,"level":2,"spawnAmount":3,"maxHealth":110,"damage":12,"fireRate":1.025,"accuracy":0.8,"range":5.5,"speed":1.0},)"
    R"({"unitType":9,"level":1,"spawnAmount":1,"maxHealth":400,"damage":40,"fireRate":0.3,"accuracy":0.95,"range":7.0,"speed":0.6}],)"
    R"("maxBuildingHealh":150,"teamTag":0},"levelIndex":7,"coinCount":12,"baseInfo":"SAVE END"})";

// A failed ASSERT leaves only this helper, not the calling test. Both sides must agree on having a
// deck, and then a card list, before either is dereferenced.
inline void ExpectSameRecord(const SaveData& actual, const SaveData& expected) {
    EXPECT_EQ(actual.saveGenerated, expected.saveGenerated);
    EXPECT_EQ(actual.onboardingList, expected.onboardingList);
    ASSERT_EQ(actual._PlayerDeck != nullptr, expected._PlayerDeck != nullptr);
    if (expected._PlayerDeck) {
        const Deck::Data& a = *actual._PlayerDeck;
        const Deck::Data& e = *expected._PlayerDeck;
        ASSERT_EQ(a._Cards.has_value(), e._Cards.has_value());
        if (e._Cards) {
            ASSERT_EQ(a._Cards->size(), e._Cards->size());
            // Compares the cards themselves; comparing the unique_ptrs would compare addresses and
            // always differ.
            for (std::size_t i = 0; i < e._Cards->size(); ++i) EXPECT_TRUE(*(*a._Cards)[i] == *(*e._Cards)[i]) << "card " << i;
        }
        EXPECT_EQ(a.maxBuildingHealh, e.maxBuildingHealh);
        EXPECT_EQ(a.teamTag, e.teamTag);
    }
    EXPECT_EQ(actual.levelIndex, expected.levelIndex);
    EXPECT_EQ(actual.coinCount, expected.coinCount);
    EXPECT_EQ(actual.levelStars, expected.levelStars);
    EXPECT_TRUE(actual.yardPaid == expected.yardPaid);
    EXPECT_TRUE(actual.rewardedPaid == expected.rewardedPaid);
    EXPECT_EQ(actual.baseInfo, expected.baseInfo);
}
