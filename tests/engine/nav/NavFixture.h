#pragma once
// A scene with a navigation world on a flat field, stepped at 60 frames per second.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"
#include "tests/engine/Support.h"

class NavFixture : public ::testing::Test {
public:
    static constexpr float kFrame = testsupport::kDisplayFrame;

protected:
    NavFixture() { world = std::make_unique<engine::NavWorld>(scene); }

    // A field of size (x by z) centred on the origin at height 0.
    void BuildField(engine::Vec2 size, const std::vector<engine::NavObstacle>& obstacles = {}) {
        engine::NavMeshBuilder builder;
        builder.AddGround({0, 0, 0}, size);
        for (const auto& o : obstacles) builder.AddObstacle(o);
        std::string error;
        auto mesh = builder.Build({}, &error);
        ASSERT_TRUE(mesh) << error;
        world->SetNavMesh(std::move(mesh));
    }

    engine::NavMeshAgent* Agent(engine::Vec3 position, const std::string& name = "agent") {
        engine::GameObject* go = scene.Create(name);
        go->transform().SetPosition(position);
        return go->AddComponent<engine::NavMeshAgent>();
    }

    // The arrival a walking unit waits for.
    static bool Arrived(const engine::NavMeshAgent& a) {
        return a.isOnNavMesh() && !a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
               glm::dot(a.velocity(), a.velocity()) < std::numeric_limits<float>::denorm_min();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
    // Until a crowd step is on the world's worker.
    void RunToAStepOut() {
        for (int i = 0; i < 2 * world->settings().steerEvery && !world->stepOut(); ++i) Run(1);
        ASSERT_TRUE(world->stepOut());
    }

    engine::Scene scene;
    std::unique_ptr<engine::NavWorld> world;  // after the scene: destroyed first
};
