// Crowd update cost: N agents cross a 40 x 80 field with a few obstacles, the two halves walking
// through each other and back, one update per 1/60 s. Default crowd settings against tuned ones
// (fewer avoidance samples, a shorter neighbour range, no topology optimisation). Only the nav
// world's update is timed; it also counts heap allocations per update, which must stay at zero.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"

namespace {

long g_allocations = 0;

}  // namespace

// Counts every allocation of the program; the frees go straight to the C library.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

CrowdSettings Tuned() {
    CrowdSettings s;
    s.avoidance = AvoidanceQuality::Low;
    s.collisionQueryRange = 4;  // neighbours within 2 units of a 0.5 agent
    s.pathOptimizationRange = 15;
    s.updateFlags = 1 | 8;      // anticipate turns, optimise visibility
    return s;
}

struct Field {
    Scene scene;
    std::unique_ptr<NavWorld> world;
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> homes;
    std::vector<bool> outbound;

    Field(int count, const CrowdSettings& settings) {
        world = std::make_unique<NavWorld>(scene, settings);
        NavMeshBuilder builder;
        builder.AddGround({0, 0, 0}, {40, 80});
        builder.AddObstacle({{-10, 1, 0}, {6, 2, 2}});
        builder.AddObstacle({{10, 1, 0}, {6, 2, 2}});
        builder.AddObstacle({{0, 1, -15}, {4, 2, 4}});
        builder.AddObstacle({{0, 1, 15}, {4, 2, 4}});
        world->SetNavMesh(builder.Build({}));
        // Each half on a grid over 38 x 34 units, mirrored across the middle.
        int half = (count + 1) / 2;
        float spacing = std::sqrt(38.0f * 34.0f / static_cast<float>(half));
        int perRow = std::max(1, static_cast<int>(38.0f / spacing));
        for (int i = 0; i < count; ++i) {
            int k = i / 2;
            float x = -19 + spacing * 0.5f + static_cast<float>(k % perRow) * spacing;
            float z = -39 + spacing * 0.5f + static_cast<float>(k / perRow) * spacing;
            Vec3 home(x, 0, i % 2 ? -z : z);
            GameObject* go = scene.Create("agent");
            go->transform().SetPosition(home);
            auto* agent = go->AddComponent<NavMeshAgent>();
            agent->stoppingDistance = 1;
            agent->SetDestination({home.x, 0, -home.z});
            agents.push_back(agent);
            homes.push_back(home);
            outbound.push_back(true);
        }
    }

    // Sends arrived agents back the way they came.
    void TurnArrived() {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent* a = agents[i];
            if (a->pathPending() || a->remainingDistance() > a->stoppingDistance) continue;
            outbound[i] = !outbound[i];
            Vec3 home = homes[i];
            a->SetDestination(outbound[i] ? Vec3(home.x, 0, -home.z) : home);
        }
    }
};

void Crowd(benchmark::State& state, const CrowdSettings& settings) {
    Field field(static_cast<int>(state.range(0)), settings);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        field.world->Step(kFrame);
        field.TurnArrived();
    }
    long allocations = 0;
    long updates = 0;
    double moving = 0;
    for (auto _ : state) {
        long before = g_allocations;
        auto start = std::chrono::steady_clock::now();
        field.world->Step(kFrame);
        auto end = std::chrono::steady_clock::now();
        allocations += g_allocations - before;
        ++updates;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (NavMeshAgent* a : field.agents) moving += glm::length(a->velocity()) > 0.5f ? 1 : 0;
        field.TurnArrived();
    }
    state.counters["agents"] = static_cast<double>(field.world->agentCount());
    state.counters["allocs/update"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, updates));
    state.counters["walking"] = moving / static_cast<double>(std::max(1L, updates) * static_cast<long>(field.agents.size()));
}

void Default(benchmark::State& state) { Crowd(state, CrowdSettings{}); }
void TunedCrowd(benchmark::State& state) { Crowd(state, Tuned()); }

}  // namespace

BENCHMARK(Default)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(TunedCrowd)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
