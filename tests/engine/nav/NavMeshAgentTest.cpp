/*
 * Checks how a NavMeshAgent joins the crowd, walks, stops and leaves it, by stepping a scene frame
 * by frame. The fixture tests lay out a field with BuildField, place agents with Agent, ask for a
 * walk with SetDestination and let Run advance the shared scene and world. A request turns into
 * movement only while frames run, so the checks read pathPending, remainingDistance, velocity and
 * the transform between runs. Two tests build their own Scene and NavWorld instead, one to repeat
 * a walk from scratch and one to create an agent before its world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixture.h"
#include "engine/Log.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

// Distance on the ground plane. Height is left out, so a small offset of the mesh from the ground
// does not count against the tight tolerances below.
float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

TEST_F(NavFixture, WalksAroundAnObstacleAndArrives) {
    // A wall across the middle of the field, from x = -4 to 4.
    BuildField({20, 20}, {{{0, 1, 0}, {8, 2, 2}}});
    NavMeshAgent* a = Agent({0, 0, -6});
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({0, 0, 6}));
    EXPECT_TRUE(a->pathPending()) << "until the world's update";
    int frames = 0;
    float longestStep = 0;
    Vec3 last = a->transform().position();
    // The cap of 1200 frames ends the loop if the agent never gets there; the assertion after it
    // then reports the distance still left.
    while (!Arrived(*a) && frames < 60 * 20) {
        Run(1);
        ++frames;
        Vec3 p = a->transform().position();
        longestStep = std::max(longestStep, Flat(p, last));
        last = p;
        // The wall covers x from -4 to 4 and z from -1 to 1, and the agent's centre must stay 0.45
        // clear of it: (4.2, 1.2) would fail, (4.5, 0) passes.
        EXPECT_FALSE(std::abs(p.x) < 4 + 0.45f && std::abs(p.z) < 1 + 0.45f) << "inside the wall at frame " << frames;
    }
    ASSERT_TRUE(Arrived(*a)) << "remaining " << a->remainingDistance();
    EXPECT_NEAR(Flat(a->transform().position(), {0, 0, 6}), 0, 0.01f);
    // At 3.5 units a second and 60 frames a second, 12 units take about 206 frames. Fewer would
    // mean a short cut or too much speed.
    EXPECT_GT(frames, 60 * 12 / 3.5f) << "the way round the wall is longer than the straight 12 units";
    // Catches a jump that the arrival check alone would miss; the 1e-3 takes up rounding.
    EXPECT_LE(longestStep, a->speed * kFrame + 1e-3f);
    Vec3 at = a->transform().position();
    Run(30);
    EXPECT_TRUE(Arrived(*a)) << "stays arrived";
    EXPECT_EQ(a->transform().position(), at) << "and stands still";
}

TEST_F(NavFixture, LargeStoppingDistanceStopsThereAndStandsStill) {
    BuildField({20, 40});
    NavMeshAgent* a = Agent({0, 0, -15});
    a->stoppingDistance = 5;
    ASSERT_TRUE(a->SetDestination({0, 0, 15}));
    int frames = 0;
    while (!Arrived(*a) && frames < 60 * 20) {
        Run(1);
        ++frames;
    }
    ASSERT_TRUE(Arrived(*a));
    // The crowd moves in steps of steerEvery frames: arrival is that precise.
    const float step = a->speed * kFrame * static_cast<float>(world->settings().steerEvery) + 1e-3f;
    // The walk is 30 units long and should end with 5 left, both by the agent's own account and as
    // measured from its transform.
    EXPECT_NEAR(a->remainingDistance(), 5, step);
    EXPECT_NEAR(Flat(a->transform().position(), {0, 0, 15}), 5, step);
    Vec3 at = a->transform().position();
    for (int i = 0; i < 60; ++i) {
        Run(1);
        ASSERT_TRUE(Arrived(*a)) << "frame " << i;
        ASSERT_EQ(a->velocity(), Vec3(0));
    }
    EXPECT_EQ(a->transform().position(), at);
    EXPECT_NEAR(a->transform().forward().z, 1, 1e-3f) << "faced where it walked";
}

TEST_F(NavFixture, NewDestinationWithinReachKeepsAnArrivedAgentArrived) {
    // In the same frame: with the worker, a destination asked during a step waits for it.
    CrowdSettings sameFrame = world->settings();
    sameFrame.worker = false;
    world->SetSettings(sameFrame);
    BuildField({20, 40});
    NavMeshAgent* a = Agent({0, 0, 0});
    a->stoppingDistance = 5;
    ASSERT_TRUE(a->SetDestination({0, 0, 3}));
    Run(1);
    ASSERT_TRUE(Arrived(*a)) << "a destination already within reach is reached at once";
    // The target drifts within reach: no frame of pending path, no step.
    for (float z = 3.2f; z < 4.5f; z += 0.2f) {
        // The farthest target of the loop is near (0.5, 4.4), about 4.43 from the agent and so
        // still inside the 5 units. Checking before Run as well catches a flicker that one frame
        // would hide.
        ASSERT_TRUE(a->SetDestination({0.5f, 0, z}));
        EXPECT_TRUE(Arrived(*a)) << "right after SetDestination to z " << z;
        Run(1);
        EXPECT_TRUE(Arrived(*a));
    }
    EXPECT_EQ(a->transform().position(), Vec3(0));
    // Out of reach: it walks again, and stops at reach.
    ASSERT_TRUE(a->SetDestination({0, 0, 12}));
    EXPECT_FALSE(Arrived(*a));
    Run(10);
    EXPECT_GT(glm::length(a->velocity()), 1);
    Run(240);
    EXPECT_TRUE(Arrived(*a));
    // With 12 units to the target and a stopping distance of 5, the agent has 7 to walk, give or
    // take one steering step.
    EXPECT_NEAR(a->transform().position().z, 7, a->speed * kFrame * static_cast<float>(world->settings().steerEvery) + 1e-3f);
}

TEST(NavMeshAgent, RepeatedIdenticalDestinationsDoNotRestartThePath) {
    // The same walk round a wall, once told its destination every frame and once only at first.
    auto framesToArrive = [](bool everyFrame) {
        // Each run gets a fresh scene and world, so nothing carries over. The scene is declared
        // first because locals are destroyed in reverse order, and the world built on it has to go
        // before it.
        Scene scene;
        NavWorld world(scene);
        NavMeshBuilder builder;
        builder.AddGround({0, 0, 0}, {20, 20});
        builder.AddObstacle({{0, 1, 0}, {8, 2, 2}});
        world.SetNavMesh(builder.Build({}));
        GameObject* go = scene.Create("agent");
        // From x = -2 the wall's left end is 2 units to the side and its right end 6, so one way
        // round is clearly shorter.
        go->transform().SetPosition({-2, 0, -6});
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetDestination({-2, 0, 6});
        for (int frame = 1; frame <= 60 * 20; ++frame) {
            if (everyFrame) agent->SetDestination({-2, 0, 6});
            scene.Step(NavFixture::kFrame);
            // A distance of 0 does not prove arrival on its own, as it also reads 0 after
            // ResetPath, so a path still awaited must not count.
            if (agent->remainingDistance() == 0 && !agent->pathPending()) return frame;
        }
        return -1;
    };
    int once = framesToArrive(false);
    // Rules out -1 first; otherwise two walks that both never arrive would compare as equal.
    ASSERT_GT(once, 0);
    EXPECT_EQ(framesToArrive(true), once);
}

TEST_F(NavFixture, AgentOffTheMeshReportsItAndNeverMoves) {
    BuildField({20, 20});
    NavMeshAgent* off = Agent({100, 0, 100});
    EXPECT_FALSE(off->isOnNavMesh());
    // The request is refused at once rather than queued, so no path becomes pending.
    EXPECT_FALSE(off->SetDestination({0, 0, 0}));
    EXPECT_FALSE(off->pathPending());
    Run(30);
    EXPECT_EQ(off->transform().position(), Vec3(100, 0, 100));
    EXPECT_EQ(off->velocity(), Vec3(0));

    // The field ends at x = 10, so this start is half a unit outside and half a unit too high.
    // Joining moves the transform itself, before any frame is run.
    NavMeshAgent* near = Agent({10.5f, 0.5f, 0}, "near");
    EXPECT_TRUE(near->isOnNavMesh()) << "a little off the mesh snaps onto it";
    EXPECT_LE(near->transform().position().x, 10 - 0.45f) << "kept a radius from the edge";
    EXPECT_NEAR(near->transform().position().y, 0, 0.2f);

    EXPECT_TRUE(off->Warp({1, 0, 1}));
    EXPECT_TRUE(off->isOnNavMesh());
    EXPECT_TRUE(off->SetDestination({3, 0, 1}));
    Run(120);
    EXPECT_TRUE(Arrived(*off));
    // A failed warp takes the agent off the mesh, even though it stood on it before the call.
    EXPECT_FALSE(off->Warp({200, 0, 0}));
    EXPECT_FALSE(off->isOnNavMesh());
}

TEST_F(NavFixture, TwoAgentsCrossingAvoidEachOther) {
    BuildField({20, 20});
    NavMeshAgent* a = Agent({-6, 0, 0}, "a");
    // The offset of 0.05 keeps the two from meeting exactly head-on, where neither side would be
    // the obvious one to dodge to.
    NavMeshAgent* b = Agent({6, 0, 0.05f}, "b");
    a->SetDestination({6, 0, 0});
    b->SetDestination({-6, 0, 0.05f});
    float closest = 100;
    for (int f = 0; f < 60 * 10 && !(Arrived(*a) && Arrived(*b)); ++f) {
        Run(1);
        closest = std::min(closest, Flat(a->transform().position(), b->transform().position()));
    }
    EXPECT_TRUE(Arrived(*a));
    EXPECT_TRUE(Arrived(*b));
    EXPECT_GE(closest, a->radius + b->radius - 0.1f) << "they never overlap by more than 0.1";
}

TEST_F(NavFixture, BurstOfTwoHundredAgentsAllGetPathsWithinBoundedFrames) {
    // The far end lies behind a row of walls, so most paths need a real search.
    BuildField({40, 80}, {{{-10, 1, 0}, {16, 2, 2}}, {{10, 1, 0}, {16, 2, 2}}, {{0, 1, 20}, {10, 2, 2}}});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        // Twenty columns 2 apart and ten rows 1.5 apart, from z = -38 to -24.5. Agent 45, for
        // instance, is in column 5 and row 2 and starts at (-9, -35).
        NavMeshAgent* a = Agent({-19 + (i % 20) * 2.0f, 0, -38 + (i / 20) * 1.5f});
        a->stoppingDistance = 1;
        agents.push_back(a);
    }
    // All requests are made before a frame runs, so the whole burst waits together. Each agent
    // keeps its own x, which spreads the targets along the far end.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(agents[static_cast<std::size_t>(i)]->SetDestination({-19 + (i % 20) * 2.0f, 0, 36}));
    int pendingFrames = 0;
    // The check comes before Run, so the count is the number of frames needed until no path is
    // pending; it stays at 120 if no check finds that.
    for (; pendingFrames < 120; ++pendingFrames) {
        bool anyPending = false;
        for (NavMeshAgent* a : agents) anyPending |= a->pathPending();
        if (!anyPending) break;
        Run(1);
    }
    EXPECT_LT(pendingFrames, 120) << "some agents still wait for a path";
    Run(60 * 3);
    for (NavMeshAgent* a : agents) EXPECT_GT(a->transform().position().z, -34 + 3) << "every agent set off";
}

TEST_F(NavFixture, DisablingLeavesTheCrowdAndEnablingJoinsAtTheTransform) {
    BuildField({20, 20});
    NavMeshAgent* a = Agent({0, 0, -5});
    a->SetDestination({0, 0, 5});
    Run(30);
    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    // Leaving takes effect without a frame being run.
    EXPECT_EQ(world->agentCount(), 0);
    Vec3 stoppedAt = a->transform().position();
    Run(30);
    EXPECT_EQ(a->transform().position(), stoppedAt);

    a->transform().SetPosition({3, 0, 3});
    a->SetEnabled(true);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath()) << "disabling dropped the destination";
    EXPECT_NEAR(Flat(a->transform().position(), {3, 0, 3}), 0, 1e-3f);

    a->SetDestination({3, 0, -3});
    Run(10);
    a->transform().SetPosition({-5, 0, -3});  // a teleport by hand
    Run(1);
    EXPECT_NEAR(a->transform().position().x, -5, 0.1f);
    Run(180);
    // The destination was not asked for again after the move by hand, so a teleport keeps it,
    // while disabling does not.
    EXPECT_TRUE(Arrived(*a)) << "walks on from where it was put";
    EXPECT_NEAR(Flat(a->transform().position(), {3, 0, -3}), 0, 0.01f);
}

TEST_F(NavFixture, IsStoppedHoldsTheAgentAndKeepsItsDestination) {
    BuildField({20, 20});
    NavMeshAgent* a = Agent({0, 0, -8});
    a->SetDestination({0, 0, 8});
    Run(30);
    a->isStopped = true;
    // One frame passes before the position is noted, so that the flag has been taken up; from then
    // on the position must match exactly.
    Run(1);
    Vec3 held = a->transform().position();
    Run(30);
    EXPECT_EQ(a->transform().position(), held);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_TRUE(a->hasPath());
    a->isStopped = false;
    Run(60 * 6);
    EXPECT_TRUE(Arrived(*a));
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0);
}

TEST_F(NavFixture, PausedGameHoldsTheCrowd) {
    BuildField({20, 20});
    NavMeshAgent* a = Agent({0, 0, -8});
    a->SetDestination({0, 0, 8});
    Run(10);
    // Frames still run while paused; only the scaled time stands still.
    scene.time.timeScale = 0;
    Vec3 at = a->transform().position();
    Run(30);
    EXPECT_EQ(a->transform().position(), at);
    scene.time.timeScale = 1;
    Run(10);
    EXPECT_GT(a->transform().position().z, at.z);
}

TEST(NavWorld, AgentsOutliveMeshAndCrowdChanges) {
    Scene scene;
    GameObject* go = scene.Create("early");
    go->transform().SetPosition({0, 0, -5});
    auto* early = go->AddComponent<NavMeshAgent>();
    NavWorld world(scene);
    EXPECT_EQ(world.agentCount(), 1) << "agents made before the world are adopted";
    EXPECT_FALSE(early->isOnNavMesh()) << "no mesh yet";

    NavMeshBuilder builder;
    builder.AddGround({0, 0, 0}, {20, 20});
    world.SetNavMesh(builder.Build({}));
    ASSERT_TRUE(early->isOnNavMesh());
    ASSERT_TRUE(early->SetDestination({0, 0, 5}));
    for (int i = 0; i < 30; ++i) scene.Step(NavFixture::kFrame);

    testsupport::LogCapture log;
    CrowdSettings small = world.settings();
    // The early agent takes the only slot of the rebuilt crowd. The late one stands at the origin,
    // inside the field, so it is refused for lack of room and not for its place.
    small.capacity = 1;
    world.SetSettings(small);
    GameObject* late = scene.Create("late");
    auto* lateAgent = late->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(lateAgent->isOnNavMesh());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("crowd is full"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("\"late\""), std::string::npos) << log.errors[0];

    ASSERT_TRUE(early->isOnNavMesh()) << "the rebuilt crowd took the first agent back";
    // The destination is not set again after the rebuild, so reaching z = 5 shows that it was
    // carried over into the new crowd.
    for (int i = 0; i < 240; ++i) scene.Step(NavFixture::kFrame);
    EXPECT_NEAR(early->transform().position().z, 5, 0.01f) << "and its destination";
}
