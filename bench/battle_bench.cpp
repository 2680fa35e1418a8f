// Battle scaling: N soldiers a side on the game's battle scene, widened to hold them, stepped
// headless at 1/60 s while the armies walk, meet, fight and die. For each N:
//   frame_ms, frame_p99_ms   the mean and 99th-percentile time of a whole game frame
//   crowd_ms                 the navigation crowd's update alone, in the same frames, on whichever
//                            thread it ran (the floor: the game's own work is the difference);
//                            frame_per_crowd their ratio
//   crowd_wait_ms            of a frame, the main thread's wait for the crowd's worker
//   main_cpu_ms              the main thread's CPU time of a frame (its waits cost none)
//   game_cpu_ms              of that, the game's own: less the crowd's calls on the main thread
//   crowd_cpu_ms             the crowd's own CPU time of a frame, on both threads
//   game_per_crowd_cpu       game_cpu_ms / crowd_cpu_ms, each frame's pair from the same frames
//   allocs_per_frame         heap allocations of a steady frame (malloc and its family, every
//                            form of operator new, on every thread)
//   burst_ms                 one frame in which an enemy wave of 200 soldiers is placed (each
//                            placement turns idle enemies onto the newcomer), mean of 5 bursts
//   overlap_share            soldiers standing deep inside another (closer than half their radii)
//   fighting_share           soldiers with a target that stand within range of it, sampled every 1/2 s
//   reach_share              of the soldiers that had a target in the measured window, those that
//                            stood within range of it at least once (looked at every frame)
// BM_Battle/N/0 runs the crowd with the navigation library's own default configuration instead
// of the battle's, so its crowd_ms is the cost the battle's steering is measured against;
// bench/run prints the goals. BM_Worker/N/W runs the battle's crowd with (W=1) or without its
// worker thread. BM_Steering/option:K runs 1,000 a side with the K-th of the
// steering choices weighed against each other (its label names it).
//
//   build-rel/battle_bench
//   build-rel/battle_bench --benchmark_filter=BM_Steering
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/BenchBattle.h"
#include "bench/CountingAllocator.h"
#include "engine/Random.h"
#include "engine/ThreadCpuTime.h"
#include "engine/nav/NavMeshAgent.h"
#include "units/Soldier.h"
#include "units/UnitManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUpFrames = 240;    // 4 s: the armies have met and the pools have grown
constexpr int kMeasuredFrames = 600;  // 10 s of battle
constexpr int kSampleEvery = 30;      // frames between quality samples
constexpr int kBursts = 5;
constexpr int kBurstSize = 200;
constexpr int kBurstGap = 60;         // frames between bursts
// Stands in for the scene's navigation world in the frame and times its crowd update: the part
// on the main thread, less its wait for the worker, plus the steps the worker ran.
class TimedNav final : public engine::System {
public:
    explicit TimedNav(engine::NavWorld& nav) : nav_(nav) {}
    void FrameStart(const engine::Time& time) override { Timed([&] { nav_.FrameStart(time); }); }
    void AfterUpdate(const engine::Time& time) override { Timed([&] { nav_.AfterUpdate(time); }); }
    void BeforeLateUpdate(const engine::Time& time) override { Timed([&] { nav_.BeforeLateUpdate(time); }); }
    void Restart() {
        mainThread_ = {};
        mainCpu_ = {};
        waitAtStart_ = nav_.waitTime();
        workerAtStart_ = nav_.workerTime();
        workerCpuAtStart_ = nav_.workerCpuTime();
    }
    // CPU time of the crowd's calls on the main thread, and of its steps on both threads.
    std::chrono::nanoseconds mainCpu() const { return mainCpu_; }
    std::chrono::nanoseconds crowdCpu() const { return mainCpu_ + (nav_.workerCpuTime() - workerCpuAtStart_); }
    Clock::duration wait() const { return nav_.waitTime() - waitAtStart_; }
    Clock::duration crowd() const { return mainThread_ - wait() + (nav_.workerTime() - workerAtStart_); }

private:
    template <class Call>
    void Timed(Call&& call) {
        Clock::time_point start = Clock::now();
        const std::chrono::nanoseconds cpuStart = engine::ThreadCpuTime();
        call();
        mainThread_ += Clock::now() - start;
        mainCpu_ += engine::ThreadCpuTime() - cpuStart;
    }

    engine::NavWorld& nav_;
    Clock::duration mainThread_{};
    std::chrono::nanoseconds mainCpu_{};
    std::chrono::nanoseconds waitAtStart_{}, workerAtStart_{}, workerCpuAtStart_{};
};

struct Quality {
    double overlapping = 0, fighting = 0, targeted = 0, living = 0;
    // No soldier is placed in the measured window, so a pointer names one soldier throughout.
    std::unordered_set<const Unit*> hunters, reached;

    static bool InRange(const Unit& u) {
        const auto* soldier = dynamic_cast<const Soldier*>(&u);
        const Unit* target = u.currentEnemyUnit.get();
        return soldier && target && glm::distance(target->transform().position(), u.transform().position()) <= soldier->range + 0.5f;
    }

    void SampleReach(const UnitManager& units) {
        for (const auto& [team, list] : units.spawnedUnitsDic)
            for (const Unit* u : list) {
                if (!dynamic_cast<const Soldier*>(u) || !u->currentEnemyUnit) continue;
                hunters.insert(u);
                if (InRange(*u)) reached.insert(u);
            }
    }

    // Soldiers deep inside another one, on a grid of cells one agent across.
    void Sample(const UnitManager& units) {
        std::unordered_map<long long, std::vector<const Unit*>> grid;
        auto key = [](int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); };
        std::vector<const Unit*> all;
        for (const auto& [team, list] : units.spawnedUnitsDic)
            for (const Unit* u : list) {
                all.push_back(u);
                engine::Vec3 p = u->transform().position();
                grid[key(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z)))].push_back(u);
            }
        for (const Unit* u : all) {
            const engine::Vec3 p = u->transform().position();
            const int cx = static_cast<int>(std::floor(p.x)), cz = static_cast<int>(std::floor(p.z));
            bool deep = false;
            for (int dx = -1; dx <= 1 && !deep; ++dx)
                for (int dz = -1; dz <= 1 && !deep; ++dz) {
                    auto it = grid.find(key(cx + dx, cz + dz));
                    if (it == grid.end()) continue;
                    for (const Unit* o : it->second) {
                        if (o == u) continue;
                        const engine::Vec3 d = o->transform().position() - p;
                        const float touch = 0.5f * (u->agent->radius + o->agent->radius);
                        if (d.x * d.x + d.z * d.z < touch * touch) deep = true;
                    }
                }
            overlapping += deep ? 1 : 0;
            if (dynamic_cast<const Soldier*>(u) && u->currentEnemyUnit) targeted += 1;
            if (InRange(*u)) fighting += 1;
        }
        living += static_cast<double>(all.size());
    }
};

struct SteeringOption {
    const char* name;
    engine::AvoidanceQuality avoidance;
    float collisionQueryRange;  // agent radii
    int separationPasses;
    int steerEvery;             // frames
};

// From the steering the battle had before its own separation pass, one change at a time.
constexpr engine::AvoidanceQuality kNone = engine::AvoidanceQuality::None, kLow = engine::AvoidanceQuality::Low,
                                   kHigh = engine::AvoidanceQuality::High;
const SteeringOption kSteeringOptions[] = {
    {"before: good avoidance, 12 radii, crowd collisions only", kHigh, 12, 0, 1},
    {"low avoidance, 6 radii", kLow, 6, 0, 1},
    {"before + separation pass", kHigh, 12, 2, 1},
    {"low avoidance, 6 radii + separation", kLow, 6, 2, 1},
    {"low avoidance, 6 radii + separation, steering every other frame", kLow, 6, 2, 2},
    {"no avoidance, 4 radii + separation", kNone, 4, 2, 1},
    {"no avoidance, 4 radii + separation, steering every other frame", kNone, 4, 2, 2},
    {"no avoidance, 4 radii + one separation round, steering every other frame", kNone, 4, 1, 2},
    {"no avoidance, 4 radii + separation, steering every third frame", kNone, 4, 2, 3},
};

// adjust: what changes in the battle's own crowd settings.
void RunBattle(benchmark::State& state, int perSide, const std::function<void(engine::CrowdSettings&)>& adjust) {
    engine::Random::Seed(3);
    bench::BenchBattle battle(bench::ArmyLayout(perSide));
    engine::Scene& scene = *battle.scene;
    engine::NavWorld& nav = battle.nav();
    engine::CrowdSettings settings = nav.settings();
    adjust(settings);
    settings.capacity = std::max(settings.capacity, 2 * perSide + kBursts * kBurstSize + 16);
    nav.SetSettings(settings);
    battle.PlaceArmies(perSide);
    TimedNav timed(nav);
    scene.RemoveSystem(&nav);
    scene.AddSystem(&timed);
    for (int i = 0; i < kWarmUpFrames; ++i) scene.Step(bench::kFrame);

    UnitManager& units = *UnitManager::THIS();
    Quality quality;
    std::vector<double> frameMs;
    frameMs.reserve(kMeasuredFrames);
    timed.Restart();
    std::size_t allocations = 0;
    std::chrono::nanoseconds mainCpu{};
    const int agentsAtStart = nav.agentCount();
    // BENCH_TRACE_ALLOCS=F: the call stacks of the allocations of the first F measured frames
    // (any other value: 60), on stderr.
    const char* traceEnv = std::getenv("BENCH_TRACE_ALLOCS");
    const int traceAsked = traceEnv ? std::atoi(traceEnv) : 0;
    const std::size_t traceFrames = !traceEnv ? 0 : traceAsked > 1 ? static_cast<std::size_t>(traceAsked) : 60;
    for (auto _ : state) {
        bench::TraceAllocations(frameMs.size() < traceFrames);
        const std::size_t before = bench::Allocations();
        const Clock::time_point start = Clock::now();
        const std::chrono::nanoseconds cpuStart = engine::ThreadCpuTime();
        scene.Step(bench::kFrame);
        mainCpu += engine::ThreadCpuTime() - cpuStart;
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        allocations += bench::Allocations() - before;
        bench::TraceAllocations(false);
        quality.SampleReach(units);
        if (frameMs.size() % kSampleEvery == 0) quality.Sample(units);
    }
    const double frames = static_cast<double>(frameMs.size());
    const double waitMs = std::chrono::duration<double, std::milli>(timed.wait()).count() / frames;
    // The last step handed over is still out: taken back, its time joins the worker's (not as a wait).
    const Clock::duration lastWait = timed.wait();
    nav.Finish();
    const Clock::duration crowd = timed.crowd() + (timed.wait() - lastWait);
    const double crowdMs = std::chrono::duration<double, std::milli>(crowd).count() / frames;
    // Taken with the last step, so the worker's CPU time covers every measured frame.
    const double mainCpuMs = std::chrono::duration<double, std::milli>(mainCpu).count() / frames;
    const double gameCpuMs = std::chrono::duration<double, std::milli>(mainCpu - timed.mainCpu()).count() / frames;
    const double crowdCpuMs = std::chrono::duration<double, std::milli>(timed.crowdCpu()).count() / frames;
    double meanMs = 0;
    for (double ms : frameMs) meanMs += ms / frames;
    std::sort(frameMs.begin(), frameMs.end());
    const double p99 = frameMs[std::min(frameMs.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * frames)) - 1)];
    const int agentsAtEnd = nav.agentCount();

    // The bursts: a wave placed in front of the enemy's ranks, timed with the frame it lands in.
    double burstMs = 0;
    for (int b = 0; b < kBursts; ++b) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kBurstSize; ++i) battle.Place(Team::TEAM_RED, bench::RankPoint(i, 1) + engine::Vec3(0.3f * static_cast<float>(b), 0, 0));
        scene.Step(bench::kFrame);
        burstMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kBursts;
        for (int i = 0; i < kBurstGap; ++i) scene.Step(bench::kFrame);
    }
    scene.RemoveSystem(&timed);
    scene.AddSystem(&nav);

    state.counters["frame_ms"] = meanMs;
    state.counters["frame_p99_ms"] = p99;
    state.counters["crowd_ms"] = crowdMs;
    state.counters["crowd_wait_ms"] = waitMs;
    state.counters["frame_per_crowd"] = meanMs / crowdMs;
    state.counters["main_cpu_ms"] = mainCpuMs;
    state.counters["game_cpu_ms"] = gameCpuMs;
    state.counters["crowd_cpu_ms"] = crowdCpuMs;
    state.counters["game_per_crowd_cpu"] = gameCpuMs / crowdCpuMs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["burst_ms"] = burstMs;
    state.counters["overlap_share"] = quality.overlapping / quality.living;
    state.counters["fighting_share"] = quality.fighting / std::max(1.0, quality.targeted);
    state.counters["reach_share"] = static_cast<double>(quality.reached.size()) / static_cast<double>(std::max<std::size_t>(1, quality.hunters.size()));
    state.counters["agents_start"] = agentsAtStart;
    state.counters["agents_end"] = agentsAtEnd;
}

void BM_Battle(benchmark::State& state) {
    const bool tuned = state.range(1) != 0;
    RunBattle(state, static_cast<int>(state.range(0)), [tuned](engine::CrowdSettings& s) {
        if (!tuned) s = engine::CrowdSettings::LibraryDefaults();
    });
}

// The battle's crowd with its worker thread (worker:1) or stepped inline (worker:0): run on one
// core (bench/run pins it there) it shows what the hand-over costs when nothing overlaps.
void BM_Worker(benchmark::State& state) {
    const bool worker = state.range(1) != 0;
    RunBattle(state, static_cast<int>(state.range(0)), [worker](engine::CrowdSettings& s) { s.worker = worker; });
}

void BM_Steering(benchmark::State& state) {
    const SteeringOption& option = kSteeringOptions[state.range(0)];
    state.SetLabel(option.name);
    RunBattle(state, 1000, [&option](engine::CrowdSettings& s) {
        s.avoidance = option.avoidance;
        s.collisionQueryRange = option.collisionQueryRange;
        s.separationPasses = option.separationPasses;
        s.steerEvery = option.steerEvery;
    });
}

// Leaving a battle of N a side: the armies placed and fighting for a second, then the whole
// scene freed, as loading the next scene does. Linear in N when nothing in the teardown
// searches a list per object.
void BM_Leave(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Random::Seed(3);
        bench::BenchBattle battle(bench::ArmyLayout(perSide));
        battle.ReserveAgents(2 * perSide + 16);
        battle.PlaceArmies(perSide);
        for (int i = 0; i < 60; ++i) battle.scene->Step(bench::kFrame);
        state.counters["objects"] = static_cast<double>(battle.scene->objectCount());
        const Clock::time_point start = Clock::now();
        battle.scene.reset();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

}  // namespace

BENCHMARK(BM_Leave)->ArgName("n")->Arg(1000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Battle)
    ->ArgNames({"n", "tuned"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Args({1000, 0})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Worker)->ArgNames({"n", "worker"})->Args({2000, 0})->Args({2000, 1})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Steering)
    ->ArgName("option")
    ->DenseRange(0, static_cast<int>(std::size(kSteeringOptions)) - 1)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::ScratchSaves saves;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
