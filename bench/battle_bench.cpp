// A headless battle of N soldiers a side on a large battlefield, stepped at 1/60 s: the mean
// game-frame time, and in the same frames the time of the navigation crowd update alone (the
// floor: the game's own work is the difference), and the heap allocations of the frames after
// warm-up (the goal is none). Frames are measured while the armies walk, meet, fight and die.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4 --target battle_bench
//   build-rel/battle_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/CountingAllocator.h"
#include "battle/BattleSetup.h"
#include "battle/GameAssets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/nav/NavWorld.h"
#include "engine/prefs/Prefs.h"
#include "units/Coin.h"
#include "units/PoolManager.h"
#include "units/Soldier.h"
#include "units/UnitManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;  // seconds
constexpr int kWarmUpFrames = 240;      // 4 s: the armies have met and the pools have grown
constexpr int kMeasuredFrames = 600;    // 10 s of battle
constexpr float kSpacing = 1.2f;        // world units between soldiers of a rank
constexpr int kColumns = 50;            // soldiers a rank
constexpr float kFront = 7;             // world units from the middle to each army's first rank

// Stands in for the scene's navigation world in the frame and times its crowd update.
class TimedNav final : public engine::System {
public:
    explicit TimedNav(engine::NavWorld& nav) : nav_(nav) {}
    void AfterUpdate(const engine::Time& time) override {
        Clock::time_point start = Clock::now();
        nav_.AfterUpdate(time);
        elapsed += Clock::now() - start;
    }
    Clock::duration elapsed{};

private:
    engine::NavWorld& nav_;
};

struct BattleScene {
    GameAssets assets;
    std::unique_ptr<engine::Scene> scene;
    Card* card = nullptr;
    engine::Transform* soldiers = nullptr;  // the placement's parent of soldiers

    explicit BattleScene(int perSide) {
        auto basic = std::make_unique<Card>();
        basic->name = "basic";
        basic->unitType = UnitType::SOLDIER_BASIC;
        basic->speed = 2;
        basic->maxHealth = 60;
        card = assets.cards.emplace("basic", std::move(basic)).first->second.get();
        auto deck = std::make_unique<Deck>();
        deck->cards = {card};
        deck->maxBuildingHealh = 1000000;  // the battle, not the level, is measured
        Internal::Game::Constants& c = assets.constants;
        c.playerDefaultDeck = assets.decks.emplace("start", std::move(deck)).first->second.get();
        auto calm = std::make_unique<TimedDeck>();
        calm->maxBuildingHealh = 1000000;
        calm->timedCards = {{{card}, 1e9f}};
        c.enemyDecksPerLevel = {assets.timedDecks.emplace("calm", std::move(calm)).first->second.get()};
        c.playerRewards = {card};
        c.teams = {{Team::TEAM_BLUE, {0.2f, 0.45f, 1, 1}, {0, 0, 0, 1}, "skin_blue"},
                   {Team::TEAM_RED, {0.95f, 0.25f, 0.2f, 1}, {0, 0, 0, 1}, "skin_red"}};
        c.unitVisualData = {{UnitType::SOLDIER_BASIC, "info", "icon"}};

        int ranks = (perSide + kColumns - 1) / kColumns;
        float depth = static_cast<float>(ranks) * kSpacing;
        BattleLayout field;
        field.fieldSize = {kColumns * kSpacing + 30, 2 * (kFront + depth) + 30};
        field.playerBase = {0, 0, -(kFront + depth + 8)};
        field.enemyBase = {0, 0, kFront + depth + 8};
        UnitsRigSettings rig;
        rig.soldierPreload = 0;  // the armies are placed once, before the clock runs
        rig.bulletPreload = perSide;
        rig.coinPreload = perSide / 4;

        scene = std::make_unique<engine::Scene>();
        BuildBattleManagers(*scene, assets, field, rig);
        scene->Step(kFrame);
        soldiers = &scene->Find("Soldiers")->transform();
        for (int i = 0; i < perSide; ++i) {
            float x = (static_cast<float>(i % kColumns) - kColumns / 2.0f) * kSpacing;
            float z = kFront + static_cast<float>(i / kColumns) * kSpacing;
            Place(Team::TEAM_BLUE, {x, 0, -z});
            Soldier& red = Place(Team::TEAM_RED, {x, 0, z});
            // The enemy's reward, as placement adds it to every soldier of the waves.
            red.OnKilledCallback.Add(nullptr, [](Unit& dead) {
                if (Coin* coin = PoolManager::THIS()->Spawn<Coin>("coin"))
                    coin->Ignite(dead.transform().position() + engine::Vec3(0, 1, 0), 1, 1);
            });
        }
    }

    Soldier& Place(Team team, engine::Vec3 ground) {
        UnitManager& units = *UnitManager::THIS();
        engine::Vec3 forward = team == Team::TEAM_RED ? engine::Vec3(0, 0, -1) : engine::Vec3(0, 0, 1);
        Soldier* s = units.SpawnUnit<Soldier>(card->unitType, soldiers, ground + engine::Vec3(0, 0.083f, 0), forward, engine::Vec3(1));
        s->SetStats(card->maxHealth, card->damage, card->fireRate, card->accuracy, card->range, card->speed);
        s->SetTeam(team);
        s->OnRequestEnemyUnit = [](Unit& member) { return UnitManager::THIS()->GetEnemyUnit(member); };
        s->OnKilledCallback.Clear();
        s->OnPlace();
        s->SearchForEnemy();
        s->SetEnabled(true);
        units.AddUnit(*s);
        return *s;
    }
};

void BM_Battle(benchmark::State& state) {
    engine::Random::Seed(3);
    BattleScene battle(static_cast<int>(state.range(0)));
    engine::Scene& scene = *battle.scene;
    engine::NavWorld& nav = *engine::NavWorld::Of(scene);
    TimedNav timed(nav);
    scene.RemoveSystem(&nav);
    scene.AddSystem(&timed);
    for (int i = 0; i < kWarmUpFrames; ++i) scene.Step(kFrame);

    timed.elapsed = {};
    Clock::duration frames{};
    std::size_t allocations = 0;
    int allocatingFrames = 0;
    int agentsAtStart = nav.agentCount();
    for (auto _ : state) {
        std::size_t before = bench::Allocations();
        Clock::time_point start = Clock::now();
        scene.Step(kFrame);
        frames += Clock::now() - start;
        std::size_t made = bench::Allocations() - before;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
    }
    double n = static_cast<double>(state.iterations());
    double frameMs = std::chrono::duration<double, std::milli>(frames).count() / n;
    double crowdMs = std::chrono::duration<double, std::milli>(timed.elapsed).count() / n;
    state.counters["frame_ms"] = frameMs;
    state.counters["crowd_ms"] = crowdMs;
    state.counters["frame_per_crowd"] = frameMs / crowdMs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["agents_start"] = agentsAtStart;
    state.counters["agents_end"] = nav.agentCount();
    scene.RemoveSystem(&timed);
    scene.AddSystem(&nav);
}

}  // namespace

BENCHMARK(BM_Battle)->Arg(100)->Arg(500)->Arg(1000)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The battle's save manager reads and writes in a directory of its own, never the player's.
    std::filesystem::path saves = std::filesystem::temp_directory_path() / "deckfront-battle-bench";
    engine::Prefs::SetDirectory(saves.string());
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
