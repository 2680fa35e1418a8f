// The crowd stepped on the world's worker thread: what the game asks while a step is out is
// applied in order when it comes back, and a run repeats exactly whatever the thread's timing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "NavFixture.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

std::unique_ptr<NavMesh> Field(Vec2 size) {
    NavMeshBuilder builder;
    builder.AddGround({0, 0, 0}, size);
    builder.AddObstacle({{0, 1, 0}, {6, 2, 2}});
    return builder.Build({});
}

// Two armies marching through each other round a wall, told new destinations between frames;
// stall: how long the main thread dawdles after each frame (the worker then finishes first).
struct March {
    explicit March(std::chrono::microseconds stall) : stall(stall) {
        world.SetNavMesh(Field({40, 40}));
        for (int i = 0; i < 300; ++i) {
            const float x = static_cast<float>(i % 30) - 14.5f, z = static_cast<float>(i / 30);
            GameObject* go = scene.Create("a" + std::to_string(i));
            go->transform().SetPosition({x, 0, i % 2 ? -8 - z : 8 + z});
            agents.push_back(go->AddComponent<NavMeshAgent>());
            starts.push_back(go->transform().position());
            agents.back()->SetDestination({-x, 0, i % 2 ? 15.0f : -15.0f});
        }
    }

    void Run(int frames) {
        for (int f = 0; f < frames; ++f) {
            scene.Step(NavFixture::kFrame);
            // Every tenth agent turns about now and then, while the step is out.
            if (f % 20 == 10)
                for (std::size_t i = 0; i < agents.size(); i += 10) agents[i]->SetDestination(-agents[i]->destination());
            if (stall.count() > 0) std::this_thread::sleep_for(stall);
        }
    }

    std::chrono::microseconds stall;
    Scene scene;
    NavWorld world{scene};
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> starts;
};

}  // namespace

TEST(NavWorker, RunsRepeatExactlyWhateverTheThreadTiming) {
    March hurried(std::chrono::microseconds(0)), slow(std::chrono::microseconds(300));
    ASSERT_TRUE(hurried.world.settings().worker);
    hurried.Run(240);
    slow.Run(240);
    int moved = 0;
    for (std::size_t i = 0; i < hurried.agents.size(); ++i) {
        const Vec3 a = hurried.agents[i]->transform().position(), b = slow.agents[i]->transform().position();
        ASSERT_EQ(a, b) << "agent " << i;
        ASSERT_EQ(hurried.agents[i]->velocity(), slow.agents[i]->velocity()) << "agent " << i;
        ASSERT_EQ(hurried.agents[i]->remainingDistance(), slow.agents[i]->remainingDistance()) << "agent " << i;
        moved += glm::distance(a, slow.starts[i]) > 5 ? 1 : 0;
    }
    EXPECT_GT(moved, 200) << "the armies marched";
    EXPECT_GT(slow.world.workerTime().count(), 0) << "the steps ran on the worker";
}

TEST_F(NavFixture, WhatIsAskedDuringAStepIsAppliedInOrderWhenItIsBack) {
    BuildField({20, 20});
    CrowdSettings two = world->settings();
    two.capacity = 2;
    world->SetSettings(two);
    NavMeshAgent* leaving = Agent({-5, 0, 0}, "leaving");
    NavMeshAgent* walker = Agent({5, 0, -5}, "walker");
    RunToAStepOut();

    // A slot freed and taken in one step: the leave comes first, so the newcomer finds room.
    leaving->gameObject().SetActive(false);
    NavMeshAgent* newcomer = Agent({0, 0, -5}, "newcomer");
    EXPECT_TRUE(newcomer->isOnNavMesh()) << "placed on the mesh at once";
    ASSERT_TRUE(newcomer->SetDestination({0, 0, 5}));
    EXPECT_TRUE(newcomer->pathPending());
    // Told to walk, then to stand: it stands. Told both the other way round: it walks.
    ASSERT_TRUE(walker->SetDestination({5, 0, 5}));
    walker->ResetPath();
    EXPECT_FALSE(walker->pathPending());
    testsupport::LogCapture log;
    Run(300);
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_TRUE(Arrived(*newcomer));
    EXPECT_NEAR(newcomer->transform().position().z, 5, 0.01f);
    EXPECT_NEAR(walker->transform().position().z, -5, 0.01f) << "stood";

    RunToAStepOut();
    walker->ResetPath();
    ASSERT_TRUE(walker->SetDestination({5, 0, 5}));
    Run(300);
    EXPECT_TRUE(Arrived(*walker));
    EXPECT_NEAR(walker->transform().position().z, 5, 0.01f) << "walked";

    // Taken before the slot is freed, the crowd is still full.
    RunToAStepOut();
    NavMeshAgent* early = Agent({0, 0, 0}, "early");
    newcomer->gameObject().SetActive(false);
    Run(2);
    EXPECT_FALSE(early->isOnNavMesh());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"early\""), std::string::npos) << log.errors[0];
}

TEST_F(NavFixture, AgentsDestroyedDuringAStepAreNeverTouchedAgain) {
    BuildField({20, 20});
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        NavMeshAgent* a = Agent({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10) - 5});
        a->SetDestination({0, 0, 8});
        objects.push_back(&a->gameObject());
    }
    Run(2);
    RunToAStepOut();
    // Joined and told to walk while the step is out, then gone before it comes back.
    for (int i = 0; i < 10; ++i) {
        NavMeshAgent* brief = Agent({0, 0, -8}, "brief");
        brief->SetDestination({0, 0, 8});
        brief->ResetPath();
        brief->SetDestination({0, 0, 7});
        scene.Destroy(&brief->gameObject());
    }
    for (int i = 0; i < 40; i += 2) scene.Destroy(objects[static_cast<std::size_t>(i)]);
    Run(120);
    EXPECT_EQ(world->agentCount(), 20);
}

TEST(NavWorker, TearsDownWhileAStepIsOut) {
    // The world goes with its agents still in it, or after the scene has unloaded them.
    for (bool unloadFirst : {false, true}) {
        auto scene = std::make_unique<Scene>();
        auto world = std::make_unique<NavWorld>(*scene);
        world->SetNavMesh(Field({40, 40}));
        for (int i = 0; i < 500; ++i) {
            GameObject* go = scene->Create("a");
            go->transform().SetPosition({static_cast<float>(i % 25) - 12, 0, static_cast<float>(i / 25) - 19});
            go->AddComponent<NavMeshAgent>()->SetDestination({0, 0, 18});
        }
        scene->Step(NavFixture::kFrame);
        ASSERT_TRUE(world->stepOut());
        if (unloadFirst) scene->Unload();
        EXPECT_EQ(world->agentCount(), unloadFirst ? 0 : 500);
        world.reset();
        scene.reset();
    }
}

namespace {

// Runs what it is given from its Update, once.
class UpdateOnce final : public Component {
public:
    std::function<void()> call;
    void Update() override {
        if (call) std::exchange(call, nullptr)();
    }
};

}  // namespace

// A soldier is dropped from a component's Update, into any frame of the steering cycle, and is
// put where it is dropped after it joined the crowd; one already walking is moved away, by hand
// or warped.
TEST_F(NavFixture, AgentsPlacedOrMovedInAnUpdateStandOnTheMeshByTheEndOfThatFrame) {
    BuildField({20, 20});
    auto* script = scene.Create("script")->AddComponent<UpdateOnce>();
    NavMeshAgent* walker = Agent({-6, 0, -6}, "walker");
    walker->SetDestination({-6, 0, 6});
    enum How { Dropped, Moved, Warped };
    const int every = world->settings().steerEvery;
    for (int phase = 0; phase < every; ++phase) {
        for (How how : {Dropped, Moved, Warped}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", " << (how == Dropped ? "dropped" : how == Moved ? "moved" : "warped"));
            while (scene.time.frameCount % every != phase) Run(1);
            const float side = how == Dropped ? 1.0f : -1.0f;
            const Vec3 target(static_cast<float>(phase) * 3 - 4 + 4 * static_cast<float>(how), 0.3f, 3 * side);
            NavMeshAgent* agent = nullptr;
            bool warped = false;
            script->call = [&] {
                agent = how == Dropped ? Agent({8, 0, 8}, "dropped") : walker;
                if (how == Warped) warped = agent->Warp(target);
                else agent->transform().SetPosition(target);
            };
            Run(1);
            ASSERT_TRUE(agent);
            EXPECT_EQ(warped, how == Warped);
            const Vec3 at = agent->transform().position();
            EXPECT_NEAR(at.y, 0, 1e-3f) << "on the mesh";
            EXPECT_NEAR(glm::distance(Vec2(at.x, at.z), Vec2(target.x, target.z)), 0, 1e-3f);
            ASSERT_TRUE(agent->SetDestination({target.x, 0, 8 * side}));
            Run(240);
            EXPECT_TRUE(Arrived(*agent));
            EXPECT_NEAR(agent->transform().position().z, 8 * side, 0.05f) << "walked from there";
        }
    }
}
