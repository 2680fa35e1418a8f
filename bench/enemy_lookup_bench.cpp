// The enemy lookup that every soldier runs when it needs a new target: GetEnemyUnit for a
// player soldier against 10 to 5,000 registered enemy soldiers spread over the field, asked
// from points all over the field. Reported as time per lookup: BM_GetEnemyUnit while nobody
// moves (every lookup of a frame but its first), BM_GetEnemyUnitAfterMove with the soldiers
// reported moved before every lookup (the first of a frame, which reads every enemy's position),
// BM_GetEnemyUnitFromRanks as the battle asks: the enemy army in its ranks, asked from the ranks
// of the player's army across the gap between them.
//
//   build-rel/enemy_lookup_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchBattle.h"
#include "engine/Random.h"
#include "units/UnitManager.h"

namespace {

constexpr int kAskingPoints = 1024;

engine::Vec3 FieldPoint() {
    return {engine::Random::Range(-5.5f, 5.5f), 0, engine::Random::Range(-9.0f, 9.0f)};
}

void Lookups(benchmark::State& state, bool moveEveryTime) {
    engine::Random::Seed(11);
    const int enemies = static_cast<int>(state.range(0));
    bench::BenchBattle battle;
    battle.ReserveAgents(enemies + 16);
    for (int i = 0; i < enemies; ++i) battle.Place(Team::TEAM_RED, FieldPoint());
    UnitManager& units = *UnitManager::THIS();
    if (static_cast<int>(units.TeamUnits(Team::TEAM_RED).size()) != enemies) {
        state.SkipWithError("not every enemy was registered");
        return;
    }
    std::vector<engine::Vec3> asking(kAskingPoints);
    for (engine::Vec3& p : asking) p = FieldPoint();

    std::size_t i = 0;
    for (auto _ : state) {
        if (moveEveryTime) units.UnitMoved();
        benchmark::DoNotOptimize(units.GetEnemyUnit(Team::TEAM_BLUE, asking[i]));
        i = (i + 1) % asking.size();
    }
    state.counters["enemies"] = enemies;
}

void BM_GetEnemyUnitFromRanks(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    bench::BenchBattle battle(bench::ArmyLayout(enemies));
    battle.ReserveAgents(enemies + 16);
    for (int i = 0; i < enemies; ++i) battle.Place(Team::TEAM_RED, bench::RankPoint(i, 1));
    UnitManager& units = *UnitManager::THIS();
    if (static_cast<int>(units.TeamUnits(Team::TEAM_RED).size()) != enemies) {
        state.SkipWithError("not every enemy was registered");
        return;
    }
    std::vector<engine::Vec3> asking(kAskingPoints);
    for (std::size_t i = 0; i < asking.size(); ++i) asking[i] = bench::RankPoint(static_cast<int>(i) % enemies, -1);

    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(units.GetEnemyUnit(Team::TEAM_BLUE, asking[i]));
        i = (i + 1) % asking.size();
    }
    state.counters["enemies"] = enemies;
}

void BM_GetEnemyUnit(benchmark::State& state) { Lookups(state, false); }
void BM_GetEnemyUnitAfterMove(benchmark::State& state) { Lookups(state, true); }
BENCHMARK(BM_GetEnemyUnit)->Arg(10)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GetEnemyUnitFromRanks)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GetEnemyUnitAfterMove)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::ScratchSaves saves;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
