#include "units/PoolManager.h"

#include "core/Helper.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "units/KilledCallback.h"
#include "units/feedback/BrokenText.h"
#include "units/feedback/UILerper.h"

namespace {

// In flight at once, per soldier on the field: the peaks measured in battles of 100 to 2,000 a
// side were at most 0.4 bullet and 0.4 coin a soldier (a small battle loses most of its
// soldiers within a coin's flight); these leave room above them.
constexpr int kSoldiersPerBullet = 2;
constexpr int kSoldiersPerCoin = 2;
constexpr int kSoldiersPerFlash = 2;  // hit flashes running at once
constexpr int kListenersPerSoldier = 3;  // its own hunt, its rifle's aim, and room to spare
// A soldier turning to its next target starts a shooting routine while the stopped one is
// still listed until the routine phase.
constexpr int kRoutinesPerSoldier = 2;
// Tweens running at once per soldier: its shot in flight, hit flash, damage number, death call
// and coin, with room to spare.
constexpr int kTweensPerSoldier = 6;
constexpr int kRoutinesBesideSoldiers = 16;  // the level's waves, the hand's raycast, tutorial hints
constexpr int kPrepareStep = 64;  // soldiers: pools grow in steps, not at every placement

}  // namespace

void PoolManager::Awake() {
    poolDic.clear();
    for (std::size_t i = 0; i < poolClusters.size(); ++i) {
        PoolCluster& cluster = poolClusters[i];
        if (cluster.key.empty()) throw std::invalid_argument("PoolManager: pool " + std::to_string(i) + " has no key");
        cluster.index = static_cast<std::int32_t>(i);
        if (!poolDic.emplace(cluster.key, cluster.index).second)
            throw std::invalid_argument("PoolManager: duplicate key \"" + cluster.key + "\"");
    }
    BULLET_HASH = Key2Hash("bullet");
}

std::int32_t PoolManager::Key2Hash(std::string_view key) const {
    auto it = poolDic.find(key);
    if (it == poolDic.end()) throw std::out_of_range("PoolManager: no pool under key \"" + std::string(key) + "\"");
    return it->second;
}

PoolManager::PoolCluster& PoolManager::Cluster(std::string_view key) { return poolClusters[static_cast<std::size_t>(Key2Hash(key))]; }

PoolManager::PoolCluster& PoolManager::Cluster(std::int32_t hash) {
    if (hash < 0 || static_cast<std::size_t>(hash) >= poolClusters.size())
        throw std::out_of_range("PoolManager: no pool at index " + std::to_string(hash));
    return poolClusters[static_cast<std::size_t>(hash)];
}

void PoolManager::Deconstruct() {
    PoolCluster& bullets = Cluster(BULLET_HASH);
    if (!bullets.defualtParent) throw std::logic_error("PoolManager: the bullet pool has no default parent to sweep");
    Internal::Core::Helper::KillChildTweensAndDespawn(*bullets.defualtParent, [this](engine::GameObject* child, float) {
        Depawn(BULLET_HASH, child);
    });
}

void PoolManager::PrepareFor(int soldiers) {
    BrokenText::Prepare(scene());
    if (soldiers <= preparedFor_) return;
    preparedFor_ = (soldiers + kPrepareStep - 1) / kPrepareStep * kPrepareStep;
    PoolCluster& bullets = Cluster(BULLET_HASH);
    bullets.pool->Reserve(preparedFor_ / kSoldiersPerBullet, bullets.defualtParent);
    PoolCluster& coins = Cluster("coin");
    coins.pool->Reserve(preparedFor_ / kSoldiersPerCoin, coins.defualtParent);
    // Coins are bodies: the world has room for every one in flight besides what stands in it.
    if (auto* physics = engine::PhysicsWorld::Of(scene()))
        physics->Reserve(physics->bodyCount() + physics->colliderCount() + preparedFor_ / kSoldiersPerCoin);
    if (UILerper* icons = UILerper::THIS()) icons->Reserve(preparedFor_ / kSoldiersPerCoin);
    Internal::Core::Helper::PrepareColourTweens(preparedFor_ / kSoldiersPerFlash);
    KilledCallback::Reserve(static_cast<std::size_t>(preparedFor_ * kListenersPerSoldier));
    scene().tweens.Reserve(static_cast<std::size_t>(preparedFor_ * kTweensPerSoldier));
    scene().routines.Reserve(static_cast<std::size_t>(preparedFor_ * kRoutinesPerSoldier + kRoutinesBesideSoldiers));
}
