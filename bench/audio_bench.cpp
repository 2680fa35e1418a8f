// The sound's share of a battle frame, 1,000 soldiers a side: every shot, hit and fall asks the
// mixer for its sound, and the mixer merges them once a frame. The figure to read is the share
// of Scene::Step spent in the audio functions under callgrind:
//   valgrind --tool=callgrind build-rel/audio_bench --benchmark_filter=BM_BattleSound
// Also: how long the game's sounds take to make at start-up.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchBattle.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "sound/GameSounds.h"

namespace {

constexpr int kColumns = 40;
constexpr float kSpacing = 0.28f;  // world units between soldiers of a rank
constexpr float kFront = 2.0f;     // world units from the middle line to the first rank
constexpr int kWarmFrames = 120;   // the armies meet and start shooting

engine::Vec3 RankPoint(int i, float side) {
    const float x = (static_cast<float>(i % kColumns) - kColumns / 2.0f) * kSpacing;
    const float z = kFront + static_cast<float>(i / kColumns) * kSpacing;
    return {x, 0, side * z};
}

void BM_BattleSound(benchmark::State& state) {
    bench::ScratchSaves saves;
    bench::BenchBattle battle;
    const int n = static_cast<int>(state.range(0));
    battle.ReserveAgents(2 * n + 16);
    for (int i = 0; i < n; ++i) {
        battle.Place(Team::TEAM_BLUE, RankPoint(i, -1));
        battle.Place(Team::TEAM_RED, RankPoint(i, 1));
    }
    engine::Scene& scene = *battle.scene;
    for (int i = 0; i < kWarmFrames; ++i) scene.Step(bench::kFrame);
    const engine::Mixer& mixer = engine::Audio::mixer();
    int mostVoices = 0;
    double voices = 0, headroom = 0;
    for (auto _ : state) {
        scene.Step(bench::kFrame);
        mostVoices = std::max(mostVoices, mixer.SoundingVoices());
        voices += mixer.SoundingVoices();
        headroom = std::max(headroom, static_cast<double>(mixer.UsedHeadroom()));
    }
    state.counters["voices_mean"] = voices / static_cast<double>(state.iterations());
    state.counters["voices_most"] = mostVoices;
    state.counters["headroom_most"] = headroom;
}

void BM_MakeGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        engine::Mixer mixer;
        GameSounds::Load(mixer);
        benchmark::DoNotOptimize(mixer.clipCount());
    }
}

}  // namespace

BENCHMARK(BM_BattleSound)->ArgName("n")->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeGameSounds)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
