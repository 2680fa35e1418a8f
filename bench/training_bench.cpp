// Physics step cost of the training yard: the character running a lap with the stick pushed
// round a circle, over the walled ground with its obstacles, coins and triggers. One frame of
// 1/50 s holds exactly one physics step: the frame is timed whole (the controller's push, the
// camera and the joystick included) and the world's own step alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shell/PlayerController.h"
#include "shell/training/TrainingYard.h"

namespace {

constexpr float kStep = 1.0f / 50.0f;

// Stick pushed round a circle: the character runs laps without reaching the flag or the water.
void Steer(TrainingValues& values, float& angle) {
    angle += 0.02f;
    values.joystick->SetValue({{std::cos(angle) * 0.5f, std::sin(angle) * 0.5f}});
}

void BM_TrainingYardFrame(benchmark::State& state) {
    engine::Scene scene;
    scene.time.fixedDeltaTime = kStep;
    TrainingValues values;
    TrainingYard::Build(scene, values, {});
    float angle = 0;
    for (int i = 0; i < 50; ++i) scene.Step(kStep);  // settled on the ground
    for (auto _ : state) {
        Steer(values, angle);
        scene.Step(kStep);
    }
    state.counters["bodies"] = engine::PhysicsWorld::Of(scene)->bodyCount();
    state.counters["colliders"] = engine::PhysicsWorld::Of(scene)->colliderCount();
}
BENCHMARK(BM_TrainingYardFrame);

// The world's step alone, the character moving at running speed.
void BM_TrainingYardPhysicsStep(benchmark::State& state) {
    engine::Scene scene;
    scene.time.fixedDeltaTime = kStep;
    TrainingValues values;
    TrainingYard yard = TrainingYard::Build(scene, values, {});
    for (int i = 0; i < 50; ++i) scene.Step(kStep);
    auto* world = engine::PhysicsWorld::Of(scene);
    auto* body = yard.player->gameObject().GetComponent<engine::Rigidbody>();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        body->SetVelocity({std::cos(angle) * 3, body->velocity().y, std::sin(angle) * 3});
        world->FixedStep(kStep);
    }
}
BENCHMARK(BM_TrainingYardPhysicsStep);

}  // namespace

BENCHMARK_MAIN();
