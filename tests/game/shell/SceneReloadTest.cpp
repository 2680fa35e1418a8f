/*
 * Loads two registered scenes in turn through one SceneHost and checks that each load of the quiet
 * scene destroys the battle before it, and that object, body, collider and agent counts repeat
 * from cycle to cycle. Weak handles gathered from the live battle show whether its objects are
 * gone, while the counts would reveal leftovers that pile up in a later scene.
 */
#include <functional>
#include <memory>
#include <vector>

#include "../battle/BattleFixture.h"
#include "data/AssetLoader.h"
#include "battle/BattleScene.h"
#include "engine/SceneHost.h"
#include "engine/SceneLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kCycles = 20;

// Everything below root, root included.
void Collect(engine::GameObject& root, std::vector<engine::Weak<engine::GameObject>>& out) {
    out.emplace_back(&root);
    for (engine::Transform* child : root.transform().children()) Collect(child->gameObject(), out);
}

// A handle tests false once its object is destroyed. An empty list passes too, so the test first
// asserts that it has gathered colliders and agents.
template <class T>
bool AllGone(const std::vector<engine::Weak<T>>& handles) {
    for (const auto& h : handles)
        if (h) return false;
    return true;
}

// The battle, a small scene of one falling box (with worlds of its own), and the battle again, twenty times in one
// process: every load leaves nothing of the scene before it (objects, physics bodies,
// navigation agents), and the battle is built alike each time.
class SceneReloadTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Must be loaded before the first load of "Battle", whose builder dereferences it.
        content = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
        engine::SceneLibrary::Register("Battle", [this](engine::Scene& s) { BattleScene::Build(s, *content); });
        engine::SceneLibrary::Register("Quiet", [](engine::Scene& s) {
            // The scene owns both worlds, so they end with it and the next load starts with new
            // ones.
            s.OwnSystem(std::make_unique<engine::PhysicsWorld>(s));
            s.OwnSystem(std::make_unique<engine::NavWorld>(s));
            engine::GameObject* box = s.Create("Box");
            box->AddComponent<engine::BoxCollider>();
            box->AddComponent<engine::Rigidbody>();
        });
    }
    void TearDown() override {
        // Ends the live scene first, while the registered builders and the base fixture's set-up
        // still exist.
        host.reset();
        engine::SceneLibrary::Clear();
        BattleFixture::TearDown();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) host->Step(kFrame);
    }

    std::unique_ptr<GameAssets> content;
    std::unique_ptr<engine::SceneHost> host = std::make_unique<engine::SceneHost>();
};

TEST_F(SceneReloadTest, EveryLoadLeavesNothingOfTheSceneBefore) {
    struct Counts {
        std::size_t objects = 0;
        int bodies = 0, colliders = 0, agents = 0;
        bool operator==(const Counts&) const = default;
    };
    // A scene without a physics or navigation world keeps zeros for those counts.
    auto countsOf = [](const engine::Scene& s) {
        Counts c{s.objectCount(), 0, 0, 0};
        if (auto* physics = engine::PhysicsWorld::Of(s)) {
            c.bodies = physics->bodyCount();
            c.colliders = physics->colliderCount();
        }
        if (auto* nav = engine::NavWorld::Of(s)) c.agents = nav->agentCount();
        return c;
    };
    const Card& basic = *content->cards.at("basic");
    Counts firstBattle, firstQuiet;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE(cycle);
        // This reference is good only until the next Load, so all that is needed from the battle
        // is collected before then.
        engine::Scene& battle = host->Load("Battle");
        Run(2);
        // One soldier a side makes sure there are agents and colliders to lose; without them the
        // checks after the load would prove little.
        ActionManager::THIS()->PlaceSoldier(Team::TEAM_BLUE, basic, {-4, 0, -4}, {0, 0, 1});
        ActionManager::THIS()->PlaceSoldier(Team::TEAM_RED, basic, {4, 0, 4}, {0, 0, -1});
        Run(5);
        const Counts inBattle = countsOf(battle);
        ASSERT_GE(inBattle.agents, 2);
        ASSERT_GT(inBattle.bodies + inBattle.colliders, 0);
        // The first cycle sets the measure and the later ones must equal it. One agent left behind
        // per cycle, for instance, would turn a count of 2 into 3 and then 4. The counts compare
        // fairly because each cycle runs the same 2 + 5 frames before taking them.
        if (cycle == 0) firstBattle = inBattle;
        EXPECT_EQ(inBattle, firstBattle);

        std::vector<engine::Weak<engine::GameObject>> objects;
        for (engine::GameObject* root : battle.roots()) Collect(*root, objects);
        std::vector<engine::Weak<engine::Collider>> colliders;
        for (engine::Collider* c : battle.FindObjectsOfType<engine::Collider>()) colliders.emplace_back(c);
        std::vector<engine::Weak<engine::NavMeshAgent>> agents;
        for (engine::NavMeshAgent* a : battle.FindObjectsOfType<engine::NavMeshAgent>()) agents.emplace_back(a);
        ASSERT_FALSE(colliders.empty());
        ASSERT_GE(agents.size(), 2u);

        engine::Scene& quiet = host->Load("Quiet");
        // No frame runs between the load and these checks, so the old scene must be fully
        // destroyed by the time Load returns, not some frames later.
        EXPECT_TRUE(AllGone(objects));
        EXPECT_TRUE(AllGone(colliders));
        EXPECT_TRUE(AllGone(agents));
        Run(3);
        const Counts inQuiet = countsOf(quiet);
        // The box has the scene's one body; a higher number would mean bodies carried over from
        // the battle.
        EXPECT_EQ(inQuiet.bodies, 1);
        EXPECT_EQ(inQuiet.agents, 0);
        if (cycle == 0) firstQuiet = inQuiet;
        EXPECT_EQ(inQuiet, firstQuiet);
    }
    // Two loads a cycle over 20 cycles make 40.
    EXPECT_EQ(host->loadCount(), 2 * kCycles);
}

}  // namespace
