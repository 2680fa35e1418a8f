// The soak: the bot plays thirty levels of the real battle headless, losing every fourth level
// on purpose (it holds its cards back until its base falls; the level then restarts and it
// plays it properly). After every level's teardown nothing is left over: no unit stays
// registered, no bullet flies, every unit and skin out of its pool belongs to a body still
// waiting for its removal, every card out of its pool is in the new hand, and the scene
// holds exactly as many objects outside the pools as it did after the first level; at the
// end, once the field is quiet, every pooled copy is back in its pool. CI runs it
// under the address and undefined-behaviour sanitizers, where a leak or a stray write fails
// it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "LevelTracker.h"
#include "SceneSetup.h"
#include "data/AssetLoader.h"
#include "data/GameAssets.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/QuadBatch.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "units/PoolManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/feedback/BrokenText.h"
#include "units/feedback/ProgressBar.h"
#include "units/feedback/UILerper.h"
#include "tests/engine/Support.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = testsupport::kDisplayFrame;
constexpr int kLevels = 30;
constexpr int kLoseEvery = 4;            // the bot holds back in every fourth level it plays
constexpr double kLevelTimeLimit = 900;  // game seconds before a level counts as stuck
constexpr int kSettleFrames = 600;       // 10 s: longer than any removal delay or flight

struct NamedPool {
    std::string name;
    const engine::ObjectPool* pool;
};

// Every pool of the battle, by name.
std::vector<NamedPool> Pools(const engine::Scene& scene) {
    std::vector<NamedPool> pools;
    for (const UnitManager::UnitCluster& c : UnitManager::THIS()->unitClusters)
        pools.push_back({"unit " + std::string(UnitTypeName(c.unitType)), c.pool.get()});
    for (const PoolManager::PoolCluster& c : PoolManager::THIS()->poolClusters) pools.push_back({c.key, c.pool.get()});
    if (const engine::ObjectPool* numbers = BrokenText::Pool()) pools.push_back({"damage numbers", numbers});
    pools.push_back({"flying icons", UILerper::THIS()->pool.get()});
    pools.push_back({"cards", scene.FindObjectOfType<Internal::OptionCard::DeckManager>()->pool.get()});
    return pools;
}

bool Pooled(const engine::GameObject& go, const std::vector<NamedPool>& pools) {
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        for (const NamedPool& p : pools)
            if (p.pool->Owns(&t->gameObject())) return true;
    return false;
}

void AllObjects(const engine::Transform& t, std::vector<const engine::GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (const engine::Transform* child : t.children()) AllObjects(*child, out);
}

// Objects of the scene that belong to no pooled copy, active or not (pool holders count).
// A health bar's number stands on the shared world text canvas, away from its unit, but
// belongs to the unit's copy all the same.
int ObjectsOutsidePools(const engine::Scene& scene) {
    const std::vector<NamedPool> pools = Pools(scene);
    std::vector<const engine::GameObject*> all;
    for (const engine::GameObject* root : scene.roots()) AllObjects(root->transform(), all);
    std::set<const engine::GameObject*> pooled;
    for (const engine::GameObject* go : all) {
        if (!Pooled(*go, pools)) continue;
        pooled.insert(go);
        if (const auto* bar = go->GetComponent<ProgressBar>(); bar && bar->text) pooled.insert(&bar->text->gameObject());
    }
    int count = 0;
    for (const engine::GameObject* go : all) count += pooled.count(go) ? 0 : 1;
    return count;
}

class Soak : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetDirectory(saves_.str());
        engine::Random::Seed(23);
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        assets_ = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
        scene = std::make_unique<engine::Scene>();
        BuildScene(*scene, *assets_);
        scene->onRender = [] { engine::QuadQueue::Clear(); };
    }
    void TearDown() override {
        scene.reset();
        engine::Prefs::SetDirectory("");
    }

    std::unique_ptr<engine::Scene> scene;
    testsupport::LogCapture log;

private:
    testsupport::TempDir saves_{"deckfront-soak"};
    std::unique_ptr<GameAssets> assets_;
};

// Card views that left the hand and are still shrinking away (squeezed, or overshooting at the
// start of the squeeze); they go back to the pool when done.
int CardsShrinkingAway(const engine::Scene& scene) {
    int shrinking = 0;
    for (const Internal::OptionCard::OptionCard* card : scene.FindObjectsOfType<Internal::OptionCard::OptionCard>())
        if (card->scalePivot && card->scalePivot->localScale().x != 1) ++shrinking;
    return shrinking;
}

// Unit copies out of a type's pool that are dead bodies waiting to go back.
std::map<UnitType, int> BodiesAwaitingRemoval(const engine::Scene& scene) {
    std::map<UnitType, int> bodies;
    for (const Unit* u : scene.FindObjectsOfType<Unit>())
        if (u->Killed && u->agent) ++bodies[u->unitType];
    return bodies;
}

}  // namespace

TEST_F(Soak, ThirtyLevelsLeaveNothingBehind) {
    Autoplay player;
    Autoplay holdingBack(Autoplay::Settings{false, false, true});
    LevelTracker levels;
    std::optional<int> outsideAfterWarmUp;
    int wins = 0, losses = 0;

    // Ends on a win (the campaign's later levels may be lost), at most a few levels past.
    const auto endedOnAWin = [&] { return !levels.Records().empty() && levels.Records().back().outcome == LevelRecord::Outcome::Win; };
    while (levels.endedCount() < kLevels || (!endedOnAWin() && levels.endedCount() < kLevels + kLoseEvery)) {
        const int played = levels.endedCount();
        scene->input.BeginFrame();
        (played % kLoseEvery == kLoseEvery - 1 ? holdingBack : player).BeforeFrame(*scene);
        ASSERT_NO_THROW(scene->Step(kFrame));
        levels.Observe(*scene);
        ASSERT_TRUE(log.errors.empty()) << log.errors.front();
        std::optional<double> seconds = levels.CurrentSeconds(*scene);
        ASSERT_FALSE(seconds && *seconds > kLevelTimeLimit) << "level " << played + 1 << " is stuck";

        if (levels.endedCount() == played) continue;

        // The frame of a level's end: the teardown has run (and after a loss the level has
        // been dealt again).
        const LevelRecord ended = levels.Records()[static_cast<std::size_t>(played)];
        (ended.outcome == LevelRecord::Outcome::Win ? wins : losses) += 1;
        SCOPED_TRACE(FormatLevelRecord(ended));
        UnitManager& units = *UnitManager::THIS();
        PoolManager& pools = *PoolManager::THIS();
        EXPECT_EQ(units.RegisteredCount(), 0);
        EXPECT_EQ(pools.Cluster("bullet").pool->countActive(), 0) << "bullets in flight";
        std::map<UnitType, int> bodies = BodiesAwaitingRemoval(*scene);
        for (const UnitManager::UnitCluster& c : units.unitClusters) {
            const std::string type(UnitTypeName(c.unitType));
            EXPECT_EQ(c.pool->countActive(), bodies[c.unitType]) << "units out of the pool of " << type;
            EXPECT_EQ(pools.Cluster(type).pool->countActive(), bodies[c.unitType]) << "skins out of the pool of " << type;
        }
        const auto* hand = scene->FindObjectOfType<Internal::OptionCard::DeckManager>();
        EXPECT_EQ(hand->pool->countActive(), static_cast<int>(hand->Cards().size()) + CardsShrinkingAway(*scene)) << "cards out of their pool";
        const int outside = ObjectsOutsidePools(*scene);
        if (!outsideAfterWarmUp) outsideAfterWarmUp = outside;
        EXPECT_EQ(outside, *outsideAfterWarmUp) << "objects outside the pools";
        if (HasFailure()) break;
    }
    EXPECT_GE(wins, kLevels / 2);
    EXPECT_GE(losses, kLevels / kLoseEvery);

    // After the last win the reward screen waits for its tap: once the last bodies, coins,
    // icons and numbers are done, every copy of every pool is back.
    ASSERT_EQ(levels.Records().back().outcome, LevelRecord::Outcome::Win);
    for (int i = 0; i < kSettleFrames; ++i) scene->Step(kFrame);
    for (const NamedPool& p : Pools(*scene)) EXPECT_EQ(p.pool->countActive(), 0) << p.name << " still out";
}
