// Drawing: N soldiers a side on the game's battle scene (the battle benchmark's armies), drawn
// by the OpenGL backend into a hidden offscreen window of the game's default size, once the
// armies have met. For each N:
//   draw_ms            one drawn frame: the backend's whole frame, waited for until the driver
//                      has finished it (on a software driver this is CPU time)
//   draws, program_switches, programs, triangles   what a frame asks of the driver (programs:
//                      the distinct shader programs it uses)
// SDL_VIDEODRIVER picks the driver (offscreen when unset, no display needed). With
// DRAW_BENCH_SHOTS=PREFIX the first measured frame of each N is also written to PREFIX-N.png,
// so a change to drawing can be looked at beside the figures.
//
//   build-rel/draw_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchBattle.h"
#include "engine/Random.h"
#include "engine/backend/Backend.h"
#include "engine/backend/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUpFrames = 240;  // 4 s: the armies have met

std::unique_ptr<engine::Backend> OpenBackend(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.hidden = true;
    return engine::Backend::Open(options, error);
}

void BM_Draw(benchmark::State& state) {
    std::string error;
    std::unique_ptr<engine::Backend> backend = OpenBackend(error);
    if (!backend) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    engine::Random::Seed(3);
    const int perSide = static_cast<int>(state.range(0));
    bench::BenchBattle battle(bench::ArmyLayout(perSide));
    battle.ReserveAgents(2 * perSide + 16);
    battle.PlaceArmies(perSide);
    engine::Scene& scene = *battle.scene;
    for (int i = 0; i < kWarmUpFrames; ++i) scene.Step(bench::kFrame);

    double drawMs = 0, draws = 0, switches = 0, programs = 0, triangles = 0;
    for (auto _ : state) {
        scene.Step(bench::kFrame);
        const Clock::time_point start = Clock::now();
        backend->Draw(scene);
        backend->Finish();
        drawMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (const char* prefix = std::getenv("DRAW_BENCH_SHOTS"); prefix && draws == 0)
            engine::Png::Write(*backend->ReadScreen(), std::string(prefix) + "-" + std::to_string(perSide) + ".png");
        const engine::DrawStats& s = backend->stats();
        draws += s.draws;
        switches += s.programSwitches;
        programs += s.programs;
        triangles += static_cast<double>(s.triangles);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawMs / frames;
    state.counters["draws"] = draws / frames;
    state.counters["program_switches"] = switches / frames;
    state.counters["programs"] = programs / frames;
    state.counters["triangles"] = triangles / frames;
}

}  // namespace

BENCHMARK(BM_Draw)->ArgName("n")->Arg(10)->Arg(100)->Arg(1000)->Iterations(60)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::ScratchSaves saves;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
