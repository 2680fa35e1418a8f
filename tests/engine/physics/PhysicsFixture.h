#pragma once
// A scene with a physics world, stepped at 50 physics steps per second, and shape helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/Support.h"

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = testsupport::kFixedFrame;

    PhysicsFixture() {
        scene.time.fixedDeltaTime = kStep;
        world = std::make_unique<engine::PhysicsWorld>(scene);
    }

    engine::BoxCollider* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size, int layer = 0) {
        engine::GameObject* go = scene.Create(name);
        go->layer = layer;
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A 40 x 40 ground whose top face is at y = 0.
    engine::BoxCollider* Ground() { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}); }

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) scene.Step(kStep);
    }

    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;  // after the scene: destroyed first
};
