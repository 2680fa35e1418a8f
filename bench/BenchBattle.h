#pragma once
// The battle benchmarks' scene: the game's own battle scene and authored cards, with a level
// whose only wave comes long after any run ends and bases that do not fall, so the armies a
// benchmark places are the whole fight. Soldiers are placed the way the waves place them.
// Saves go to a fresh directory of the process's own, removed at exit.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/ActionManager.h"
#include "data/AssetLoader.h"
#include "battle/BattleLayout.h"
#include "battle/BattleScene.h"
#include "data/GameAssets.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/nav/NavWorld.h"
#include "engine/prefs/Prefs.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;  // seconds
inline constexpr int kUnbreakable = 1000000000;  // base health: the battle, not the level, is measured

inline constexpr float kSpacing = 1.2f;  // world units between soldiers of a rank
inline constexpr int kColumns = 50;      // soldiers a rank
inline constexpr float kFront = 7;       // world units from the middle to each army's first rank

// The game's field, obstacles and all, widened and lengthened so N a side stand in ranks of
// kColumns with room behind each army for its base.
inline BattleLayout ArmyLayout(int perSide) {
    BattleLayout layout = BattleLayout::Game();
    const float depth = static_cast<float>((perSide + kColumns - 1) / kColumns) * kSpacing;
    layout.fieldSize = {kColumns * kSpacing + 30, 2 * (kFront + depth) + 30};
    layout.playerBase = {0, 0, -(kFront + depth + 8)};
    layout.enemyBase = {0, 0, kFront + depth + 8};
    layout.enemySpawn = {0, 0, kFront + 2};
    return layout;
}

// The i-th place of an army's ranks; side -1 is the player's half, 1 the enemy's.
inline engine::Vec3 RankPoint(int i, float side) {
    const float x = (static_cast<float>(i % kColumns) - kColumns / 2.0f) * kSpacing;
    const float z = kFront + static_cast<float>(i / kColumns) * kSpacing;
    return {x, 0, side * z};
}

// Points Prefs at a new temporary directory for the life of the program.
class ScratchSaves {
public:
    ScratchSaves() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deckfront-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine::Prefs::SetDirectory(dir_);
    }
    ~ScratchSaves() {
        engine::Prefs::Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    ScratchSaves(const ScratchSaves&) = delete;
    ScratchSaves& operator=(const ScratchSaves&) = delete;

private:
    std::string dir_;
};

struct BenchBattle {
    std::unique_ptr<GameAssets> assets;
    std::unique_ptr<engine::Scene> scene;
    const Card* card = nullptr;

    // cardName: the authored card every placed soldier is made from.
    explicit BenchBattle(const BattleLayout& layout = BattleLayout::Game(), const std::string& cardName = "basic") {
        engine::Log::SetQuiet(true);
        assets = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
        card = &assets->GetCard(cardName);
        auto calm = std::make_unique<TimedDeck>();
        calm->name = "calm";
        calm->maxBuildingHealh = kUnbreakable;
        calm->timedCards = {{{card}, 1e9f}};
        Internal::Game::Constants& c = assets->constants;
        c.enemyDecksPerLevel = {assets->timedDecks.emplace("calm", std::move(calm)).first->second.get()};
        c.playerRewards = {card};
        for (auto& [name, deck] : assets->decks) deck->maxBuildingHealh = kUnbreakable;

        scene = std::make_unique<engine::Scene>();
        BattleScene::Build(*scene, *assets, layout);
        scene->Step(kFrame);  // starts the managers: the level loads, both bases are armed
    }

    engine::NavWorld& nav() const { return *engine::NavWorld::Of(*scene); }

    // Room in the crowd for this many agents at least.
    void ReserveAgents(int agents) {
        engine::CrowdSettings s = nav().settings();
        if (s.capacity >= agents) return;
        s.capacity = agents;
        nav().SetSettings(s);
    }

    void Place(Team team, engine::Vec3 ground) {
        engine::Vec3 forward = team == Team::TEAM_RED ? engine::Vec3(0, 0, -1) : engine::Vec3(0, 0, 1);
        ActionManager::THIS()->PlaceSoldier(team, *card, ground, forward);
    }

    // Both armies in their ranks, facing each other.
    void PlaceArmies(int perSide) {
        for (int i = 0; i < perSide; ++i) {
            Place(Team::TEAM_BLUE, RankPoint(i, -1));
            Place(Team::TEAM_RED, RankPoint(i, 1));
        }
    }
};

}  // namespace bench
