#pragma once
// A battle scene with its managers, three cards and three short levels, a fixed seed, a fixed
// frame step and the log captured, so the level cycle can be stepped frame by frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActionManager.h"
#include "battle/BattleSetup.h"
#include "battle/EarnScreen.h"
#include "data/GameAssets.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/Support.h"
#include "units/UnitManager.h"
#include "tests/engine/Support.h"

struct Placement {
    std::int64_t frame;
    std::string team, type, card;
    engine::Vec3 position;
};

// Every battle starts from a fresh save record in a store of its own.
class BattleFixture : public testsupport::BattleBase {
protected:
    static constexpr float kFrame = testsupport::kFixedFrame;
    static constexpr std::uint64_t kSeed = 11;

    BattleFixture() : BattleBase(kFrame, kSeed) {}

    Card& AddCard(const std::string& name, UnitType type, int amount) {
        Card& card = BattleBase::AddCard(name, type);
        card.spawnAmount = amount;
        return card;
    }

    TimedDeck& AddLevel(const std::string& name, int baseHealth, std::vector<TimedDeck::TimedCards> entries) {
        auto deck = std::make_unique<TimedDeck>();
        deck->name = name;
        deck->maxBuildingHealh = baseHealth;
        deck->timedCards = std::move(entries);
        TimedDeck& ref = *assets.timedDecks.emplace(name, std::move(deck)).first->second;
        assets.constants.enemyDecksPerLevel.push_back(&ref);
        return ref;
    }

    // Three cards; level 0 releases two basics at 1 s, level 1 two entries with one time stamp,
    // level 2 one entry of two cards. Rewards heavy, basic, sniper.
    void UseSmallAssets() {
        Card& basic = AddCard("basic", UnitType::SOLDIER_BASIC, 2);
        Card& heavy = AddCard("heavy", UnitType::SOLDIER_HEAVY, 1);
        Card& sniper = AddCard("sniper", UnitType::SOLDIER_SNIPER, 1);
        auto deck = std::make_unique<Deck>();
        deck->name = "start";
        deck->cards = {&basic, &heavy};
        deck->maxBuildingHealh = 500;
        assets.constants.playerDefaultDeck = assets.decks.emplace("start", std::move(deck)).first->second.get();
        AddLevel("l0", 300, {{{&basic}, 1.0f}});
        AddLevel("l1", 400, {{{&heavy}, 0.5f}, {{&basic}, 0.5f}});
        AddLevel("l2", 500, {{{&sniper, &heavy}, 2.0f}});
        assets.constants.playerRewards = {&heavy, &basic, &sniper};
        assets.constants.teams = {{Team::TEAM_BLUE, {0, 0, 1, 1}, {0, 0, 0, 1}, "skin_blue"},
                                  {Team::TEAM_RED, {1, 0, 0, 1}, {0, 0, 0, 1}, "skin_red"}};
        for (UnitType t : {UnitType::SOLDIER_BASIC, UnitType::SOLDIER_HEAVY, UnitType::SOLDIER_SNIPER})
            assets.constants.unitVisualData.push_back({t, "info", "icon_basic"});  // an icon the card template draws
    }

    // Builds the scene; the first frame starts it at the saved levelIndex.
    void Build() { Build(assets); }
    void Build(GameAssets& use) { BuildScene(use); }
    // Steps until the scaled time since the level began reaches seconds.
    void StepUntilLevelTime(float seconds) {
        while (scene->time.time - level().levelBeginTimestep < seconds) Step();
    }

    SaveData& save() { return SaveManager::THIS()->saveData; }
    GameManager& game() { return *GameManager::THIS(); }
    UIManager& ui() { return *UIManager::THIS(); }
    EarnScreen& earn() { return *EarnScreen::THIS(); }
    const std::string& LevelLabel() { return ui().levelText->text(); }
    ActionManager& actions() { return *ActionManager::THIS(); }

    std::vector<Placement> Placements() const {
        std::vector<Placement> out;
        for (const auto& entry : log) {
            char team[32], type[32], card[64];
            Placement p{};
            if (std::sscanf(entry.line.c_str(), "PlaceSoldier %31s %31s %63s at (%f, %f, %f)", team, type, card, &p.position.x,
                            &p.position.y, &p.position.z) == 6) {
                p.frame = entry.frame;
                p.team = team;
                p.type = type;
                p.card = card;
                out.push_back(p);
            }
        }
        return out;
    }
};
