#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsMemory.h"
#include "PhysicsFixture.h"

using engine::Rigidbody;
using engine::physics_detail::CountPhysicsMemory;

namespace {

std::size_t BlocksMade() {
    auto counts = CountPhysicsMemory();
    return counts.inUse + counts.pooled;
}

}  // namespace

// Pooled coins thrown onto the ground, taken back and thrown again, as a battle does at every
// kill: once the world was reserved for them, no round makes a new library block.
TEST_F(PhysicsFixture, BodiesReservedForJoinAndLeaveWithoutNewPhysicsBlocks) {
    constexpr int kCoins = 24;
    Ground();
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < kCoins; ++i) {
        engine::BoxCollider* box = Box("coin", {static_cast<float>(i % 6) - 3.0f, 1.0f, static_cast<float>(i / 6)}, {0.3f, 0.05f, 0.3f});
        box->gameObject().AddComponent<Rigidbody>();
        box->gameObject().SetActive(false);
        coins.push_back(&box->gameObject());
    }
    world->Reserve(world->bodyCount() + world->colliderCount() + kCoins);
    const std::size_t reserved = BlocksMade();
    for (int round = 0; round < 3; ++round) {
        for (engine::GameObject* coin : coins) coin->SetActive(true);
        Run(0.5f);
        for (engine::GameObject* coin : coins) coin->SetActive(false);
        Run(0.1f);
    }
    EXPECT_EQ(BlocksMade(), reserved);
    EXPECT_GT(CountPhysicsMemory().pooled, 0u);
}
