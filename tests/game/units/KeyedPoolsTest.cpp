#include "UnitsFixture.h"

#include <stdexcept>

#include "units/Bullet.h"
#include "units/Coin.h"
#include "units/templates/BulletTemplate.h"

namespace unitstest {

using Internal::Managers::Particle::ParticleManager;
using KeyedPools = UnitsFixture;

// Pools by key, by the key's list position and by class; without a parent a copy goes under its
// pool's default parent. Keys that are absent are errors, never a default.
TEST_F(KeyedPools, PoolsAreFoundByKeyIndexOrClass) {
    Build();
    EXPECT_EQ(pools().Key2Hash("bullet"), PoolManager::BULLET_HASH);
    EXPECT_EQ(pools().poolClusters[static_cast<std::size_t>(PoolManager::BULLET_HASH)].key, "bullet");

    Coin* loose = pools().Spawn<Coin>("coin");
    EXPECT_EQ(loose->transform().parent(), pools().Cluster("coin").defualtParent);
    engine::Transform& holder = scene->Create("Holder")->transform();
    Coin* held = pools().Spawn<Coin>("coin", &holder);
    EXPECT_EQ(held->transform().parent(), &holder);
    pools().Depawn(held);
    EXPECT_EQ(holder.childCount(), 0);
    EXPECT_FALSE(held->gameObject().activeSelf());

    Bullet* byClass = pools().Spawn<Bullet>();
    EXPECT_TRUE(pools().Cluster(PoolManager::BULLET_HASH).pool->Owns(&byClass->gameObject()));

    EXPECT_THROW(pools().Spawn<Coin>("coins"), std::out_of_range);
    EXPECT_THROW(pools().Spawn<Coin>(static_cast<std::int32_t>(pools().poolClusters.size())), std::out_of_range);
    int blood = particles().GetParticleSystem("blood1").particleCount();
    EXPECT_THROW(particles().Emit("blood3", 5, {0, 1, 0}, kRed), std::out_of_range);
    EXPECT_EQ(particles().GetParticleSystem("blood1").particleCount(), blood);
}

// Authoring faults stop set-up at the second entry of a key: nothing after it is registered.
TEST_F(KeyedPools, ADuplicateKeyStopsSetUp) {
    scene = std::make_unique<engine::Scene>();
    engine::GameObject* root = scene->Create("Pools");
    root->SetActive(false);
    auto* pools = root->AddComponent<PoolManager>();
    for (const char* key : {"bullet", "coin", "bullet", "late"}) {
        PoolManager::PoolCluster cluster;
        cluster.key = key;
        cluster.pool = std::make_unique<engine::ObjectPool>(*scene, BulletTemplate::Build, key);
        pools->poolClusters.push_back(std::move(cluster));
    }
    EXPECT_THROW(root->SetActive(true), std::invalid_argument);
    EXPECT_EQ(pools->poolDic.count("coin"), 1u);
    EXPECT_EQ(pools->poolDic.count("late"), 0u);

    auto* particles = scene->Create("Particles")->AddComponent<ParticleManager>();
    EXPECT_THROW(particles->Key2Int("blood1"), std::out_of_range);
    EXPECT_THROW(particles->GetParticleData(0), std::out_of_range);
}

}  // namespace unitstest
