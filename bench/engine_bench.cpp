// Engine core costs: our tweens against tweeny on the same work, the per-component cost of a
// frame, and the allocations of tween starts, tween frames and steady scene frames (all of
// which should be zero after warm-up).
//
//   engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/ObjectPool.h"
#include "engine/Scene.h"

namespace {

// Measures tween stepping, tween starting and whole scene frames, with every benchmark doing at
// least one untimed warm-up pass before its loop. Both tween libraries get the same start values,
// end values, durations and easing, and write through captured pointers into a float vector, so
// that vector must keep its size while its tweens run. Allocations are counted around the measured
// call alone, summed over the loop and divided into a counter once the loop is over.
constexpr int kTweens = 10000;
constexpr int kComponents = 5000;
constexpr float kFrame = 1.0f / 60.0f;       // seconds
// The integer type matters: tweeny reads an integer step as milliseconds but a float step as a
// fraction of the whole tween.
constexpr std::int32_t kFrameMs = 16;        // tweeny steps in whole milliseconds
// At 1/60 s a frame this lasts 6,000,000 frames. In tweeny's milliseconds it is 100,000,000, which
// still fits 32 bits.
constexpr float kLongDuration = 100000.0f;   // seconds: no tween ends during a run

// Starts repeat every 100 tweens but the distance is always 50: tween 250 runs from 50 to 100.
float StartValue(int i) { return static_cast<float>(i % 100); }
float EndValue(int i) { return static_cast<float>(i % 100) + 50.0f; }

// The vector needs at least kTweens elements, since each callback keeps the address of its own.
void StartOurs(engine::Tweens& tweens, std::vector<float>& out) {
    for (int i = 0; i < kTweens; ++i)
        tweens.Float(StartValue(i), EndValue(i), kLongDuration, [dst = &out[static_cast<std::size_t>(i)]](float v) { *dst = v; })
            .SetEase(engine::Ease::InOutSine);
}

using TweenyFloat = tweeny::tween<float>;

std::vector<TweenyFloat> StartTweeny(std::vector<float>& out) {
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(tweeny::from(StartValue(i))
                             .to(EndValue(i))
                             .during(static_cast<std::uint32_t>(kLongDuration * 1000))
                             .via(tweeny::easing::sinusoidalInOut));
        // The callback points into the output vector, not at the tween, so moving the tweens or
        // returning their vector leaves it valid.
        tweens.back().onStep([dst = &out[static_cast<std::size_t>(i)]](float v) {
            *dst = v;
            // Returning true would make tweeny drop the callback after its first step.
            return false;
        });
    }
    return tweens;
}

void StepTweeny(std::vector<TweenyFloat>& tweens) {
    for (TweenyFloat& t : tweens) t.step(kFrameMs);
}

// Allocations made by f alone, not by the benchmark library around it.
template <class F>
std::size_t AllocationsOf(F&& f) {
    // The counter is a running total, so only the difference between two readings belongs to f.
    std::size_t before = bench::Allocations();
    f();
    return bench::Allocations() - before;
}

// Call it after the loop, when the iteration count is final.
double PerIteration(std::size_t total, const benchmark::State& state) {
    return static_cast<double>(total) / static_cast<double>(state.iterations());
}

// Seconds per item; the report prints it with an SI prefix (14.3ns).
benchmark::Counter PerItem(double items) { return benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert); }

void BM_TweenUpdate_Ours(benchmark::State& state) {
    std::vector<float> values(kTweens);
    engine::Tweens tweens;
    StartOurs(tweens, values);
    // Keeps whatever the first update costs out of both the time and the allocation count.
    tweens.Update(kFrame, kFrame);
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsOf([&] { tweens.Update(kFrame, kFrame); });
        benchmark::DoNotOptimize(values.data());
    }
    // 100 iterations make 1,000,000 tween updates; if they took 14.3 ms, the counter shows 14.3
    // ns.
    state.counters["s_per_tween"] = PerItem(static_cast<double>(state.iterations()) * kTweens);
    state.counters["allocs_per_frame"] = PerIteration(allocations, state);
}
BENCHMARK(BM_TweenUpdate_Ours)->Unit(benchmark::kMicrosecond);

void BM_TweenUpdate_Tweeny(benchmark::State& state) {
    // Declared before the tweens so that it is destroyed after them.
    std::vector<float> values(kTweens);
    std::vector<TweenyFloat> tweens = StartTweeny(values);
    StepTweeny(tweens);
    for (auto _ : state) {
        StepTweeny(tweens);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["s_per_tween"] = PerItem(static_cast<double>(state.iterations()) * kTweens);
}
BENCHMARK(BM_TweenUpdate_Tweeny)->Unit(benchmark::kMicrosecond);

// Both libraries in one loop, frame after frame, so machine noise falls on both alike.
void BM_TweenUpdate_SideBySide(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<float> ourValues(kTweens), tweenyValues(kTweens);
    engine::Tweens ours;
    StartOurs(ours, ourValues);
    std::vector<TweenyFloat> theirs = StartTweeny(tweenyValues);
    ours.Update(kFrame, kFrame);
    StepTweeny(theirs);
    Clock::duration oursTime{}, theirsTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.Update(kFrame, kFrame);
        // One reading ends our share and begins tweeny's, so no time falls between the two. The
        // benchmark's own time column covers both together; only the counters tell them apart.
        auto t1 = Clock::now();
        StepTweeny(theirs);
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        theirsTime += t2 - t1;
        benchmark::DoNotOptimize(ourValues.data());
        benchmark::DoNotOptimize(tweenyValues.data());
    }
    const double tweenFrames = static_cast<double>(state.iterations()) * kTweens;
    const double oursNs = std::chrono::duration<double, std::nano>(oursTime).count() / tweenFrames;
    const double theirsNs = std::chrono::duration<double, std::nano>(theirsTime).count() / tweenFrames;
    state.counters["ours_ns_per_tween"] = oursNs;
    state.counters["tweeny_ns_per_tween"] = theirsNs;
    // Below 1 means our update is the cheaper one.
    state.counters["ours_over_tweeny"] = oursNs / theirsNs;
}
BENCHMARK(BM_TweenUpdate_SideBySide)->Unit(benchmark::kMicrosecond);

// Starting tweens into a warmed-up table: slots and callbacks reuse what earlier tweens left.
void BM_TweenStart(benchmark::State& state) {
    constexpr int kBatch = 1000;
    std::vector<float> values(kBatch);
    engine::Tweens tweens;
    auto batch = [&] {
        for (int i = 0; i < kBatch; ++i)
            tweens.Float(0, 1, 1, [dst = &values[static_cast<std::size_t>(i)]](float v) { *dst = v; })
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([dst = &values[static_cast<std::size_t>(i)]] { *dst = -1; });
    };
    // The zero-length update lets the table process the kills without advancing time. Running this
    // between batches keeps live tweens to one batch of 1,000.
    auto recycle = [&] {
        tweens.KillAll();
        tweens.Update(0, 0);
    };
    batch();
    recycle();
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsOf(batch);
        // Clearing up is left out of the time here, and out of the allocation count because it
        // runs outside AllocationsOf.
        state.PauseTiming();
        recycle();
        state.ResumeTiming();
    }
    const double starts = static_cast<double>(state.iterations()) * kBatch;
    state.counters["s_per_start"] = PerItem(starts);
    // Divided by starts, not iterations: a single allocation in a batch shows as 0.001.
    state.counters["allocs_per_start"] = static_cast<double>(allocations) / starts;
}
BENCHMARK(BM_TweenStart)->Unit(benchmark::kMicrosecond);

// The work is tiny so that the engine's cost of calling components dominates. The angle stays
// bounded, levelling off near 1498.5, where adding 1.5 and scaling by 0.999 cancel out.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.5f; }
    void LateUpdate() override { angle *= 0.999f; }
};

void AddSpinners(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.Create("spinner")->AddComponent<Spinner>();
}

void BM_SceneStep_Components(benchmark::State& state) {
    engine::Scene scene;
    AddSpinners(scene, kComponents);
    scene.Step(kFrame);
    std::size_t allocations = 0;
    for (auto _ : state) allocations += AllocationsOf([&] { scene.Step(kFrame); });
    // Covers an Update and a LateUpdate together, plus a share of the frame's fixed cost and of
    // the object each component sits on.
    state.counters["s_per_component"] = PerItem(static_cast<double>(state.iterations()) * kComponents);
    state.counters["allocs_per_frame"] = PerIteration(allocations, state);
}
BENCHMARK(BM_SceneStep_Components)->Unit(benchmark::kMicrosecond);

struct Pulser : engine::Component {
    int beats = 0;
    // The loop never ends, so one coroutine serves the whole run and must not outlive self. Each
    // beat passes through all three kinds of wait; at 1/60 s a frame, 0.05 s is about three frames
    // and 0.02 s more than one.
    static engine::Routine Beat(Pulser* self) {
        for (;;) {
            ++self->beats;
            co_await engine::NextFrame{};
            co_await engine::WaitScaled{0.05f};
            co_await engine::WaitRealtime{0.02f};
        }
    }
    void Start() override { scene().routines.Start(*this, Beat(this)); }
};

// A frame as a battle has it after warm-up: components, routines, looping tweens on floats and
// transforms, and pooled objects going out and coming back.
void BM_SceneStep_Steady(benchmark::State& state) {
    engine::Scene scene;
    AddSpinners(scene, kComponents);
    for (int i = 0; i < 200; ++i) scene.Create("pulser")->AddComponent<Pulser>();
    std::vector<float> values(1000);
    // Endless loops keep the number of live tweens constant, so no frame has to start a
    // replacement.
    for (std::size_t i = 0; i < values.size(); ++i)
        scene.tweens.Float(0, 1, 0.5f, [dst = &values[i]](float v) { *dst = v; }).SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < 200; ++i) {
        engine::Transform& t = scene.Create("mover")->transform();
        scene.tweens.Move(t, {0, 0, 10}, 1).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    }
    engine::Transform& field = scene.Create("field")->transform();
    engine::ObjectPool pool(
        scene, [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* go = s.Create("bullet", parent);
            go->AddComponent<Spinner>();
            return go;
        },
        "bullet");
    std::vector<engine::GameObject*> out;
    auto churn = [&] {
        // The first 50 calls only spawn. After that the oldest bullet goes back before a new one
        // is taken, so the pool has one to hand out and the list stays at 50 without outgrowing
        // its storage.
        if (out.size() >= 50) {
            pool.Despawn(out.front());
            out.erase(out.begin());
        }
        out.push_back(pool.Spawn(&field));
    };
    // 120 frames are 2 s: 50 fill the list and 70 exchange bullets, while the movers, at 1 s each
    // way, go out and back once.
    for (int i = 0; i < 120; ++i) {
        churn();
        scene.Step(kFrame);
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The exchange is measured with the step, so an allocation by the pool counts against the
        // frame too.
        allocations += AllocationsOf([&] {
            churn();
            scene.Step(kFrame);
        });
    }
    state.counters["allocs_per_frame"] = PerIteration(allocations, state);
}
BENCHMARK(BM_SceneStep_Steady)->Unit(benchmark::kMicrosecond);

}  // namespace

// Moving an object under which a subtree hangs (a soldier and the bones of its skin), when every
// object was read since the last move, as the renderer reads them each frame: the time of the
// moves alone, per move. A move that marks its subtree costs in proportion to it; one whose
// subtree checks itself when read costs the same with any subtree.
void BM_MoveUnder(benchmark::State& state) {
    constexpr int kRoots = 256;
    const int children = static_cast<int>(state.range(0));
    engine::Scene scene;
    std::vector<engine::Transform*> roots;
    std::vector<engine::Transform*> below;
    for (int r = 0; r < kRoots; ++r) {
        engine::Transform* root = &scene.Create("soldier")->transform();
        roots.push_back(root);
        engine::Transform* parent = root;
        for (int c = 0; c < children; ++c) {
            engine::Transform* t = &scene.Create("bone")->transform();
            t->SetParent(c % 4 == 0 ? root : parent, false);  // a few chains, as a skeleton has
            t->SetLocalPosition({0, 0.1f, 0});
            below.push_back(t);
            parent = t;
        }
    }
    float x = 0;
    for (auto _ : state) {
        for (engine::Transform* t : below) benchmark::DoNotOptimize(t->localToWorldMatrix());
        x += 0.01f;
        const auto start = std::chrono::steady_clock::now();
        for (engine::Transform* root : roots) root->SetPosition({x, 0, 0});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRoots);
    }
}
BENCHMARK(BM_MoveUnder)->ArgName("children")->Arg(0)->Arg(64)->Iterations(2000)->UseManualTime()->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
