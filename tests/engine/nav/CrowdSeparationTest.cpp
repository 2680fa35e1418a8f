#include <gtest/gtest.h>

#include <vector>

#include "NavFixture.h"

using namespace engine;

namespace {

float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// The closest two agents come, less the radii they should keep between them.
float WorstGap(const std::vector<NavMeshAgent*>& agents) {
    float worst = 1e9f;
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i + 1; j < agents.size(); ++j)
            worst = std::min(worst, Flat(agents[i]->transform().position(), agents[j]->transform().position()) -
                                        agents[i]->radius - agents[j]->radius);
    return worst;
}

struct PairCase {
    const char* name;
    float apart;  // world units between the two at the start
    float radiusA, radiusB;
};

}  // namespace

TEST_F(NavFixture, SeparationPushesOverlappingPairsApartAndKeepsThemThere) {
    const PairCase cases[] = {
        {"same point", 0, 0.35f, 0.35f},
        {"nearly the same point", 0.01f, 0.35f, 0.35f},
        {"half inside", 0.35f, 0.35f, 0.35f},
        {"small and large", 0.2f, 0.35f, 0.85f},
    };
    BuildField({20, 20});
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* a = Agent({0, 0, 0}, "a");
        NavMeshAgent* b = Agent({c.apart, 0, 0}, "b");
        a->radius = c.radiusA;
        b->radius = c.radiusB;
        Run(10);
        EXPECT_GE(WorstGap({a, b}), -0.01f);
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_TRUE(b->isOnNavMesh());
        Vec3 at = a->transform().position();
        Run(30);
        EXPECT_EQ(a->transform().position(), at) << "apart, they stand still";
        a->gameObject().SetActive(false);
        b->gameObject().SetActive(false);
    }
}

TEST_F(NavFixture, ACrowdPushedIntoACornerStaysOnTheField) {
    // Thirty agents dropped on one point in the corner of a field that ends at x, z = 5.
    BuildField({10, 10});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) agents.push_back(Agent({4.5f, 0, 4.5f}));
    Run(120);
    EXPECT_GE(WorstGap(agents), -0.05f);
    for (NavMeshAgent* a : agents) {
        Vec3 p = a->transform().position();
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_LE(p.x, 5.0f);
        EXPECT_LE(p.z, 5.0f);
    }
}

TEST_F(NavFixture, AgentsClosingOnOnePointStandApartWithinReach) {
    // The battle in small: a ring of walkers closes on one standing agent and stops in range.
    BuildField({30, 30});
    NavMeshAgent* target = Agent({0, 0, 0}, "target");
    std::vector<NavMeshAgent*> all{target};
    constexpr float kRange = 2;
    for (int i = 0; i < 16; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / 16;
        NavMeshAgent* a = Agent({8 * std::cos(angle), 0, 8 * std::sin(angle)});
        a->stoppingDistance = kRange;
        a->SetDestination({0, 0, 0});
        all.push_back(a);
    }
    Run(60 * 8);
    EXPECT_GE(WorstGap(all), -0.05f);
    EXPECT_LT(Flat(target->transform().position(), {0, 0, 0}), 0.5f) << "the one in place keeps most of it";
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_TRUE(Arrived(*all[i])) << "walker " << i;
        EXPECT_LE(Flat(all[i]->transform().position(), {0, 0, 0}), kRange + 2 * all[i]->radius) << "walker " << i;
    }
}

TEST_F(NavFixture, RanksBehindPackIntoReachPastTheOnesArrivedFirst) {
    // Ranks marching down a lane on one point: the first to arrive stand at the edge of their
    // reach, and those behind get in reach only if the ones in front make room towards the goal.
    BuildField({3.0f, 30});
    constexpr float kRange = 4;
    std::vector<NavMeshAgent*> walkers;
    for (int rank = 0; rank < 6; ++rank)
        for (int file = 0; file < 3; ++file) {
            NavMeshAgent* a = Agent({0.75f * static_cast<float>(file - 1), 0, -6 - 0.75f * static_cast<float>(rank)});
            a->stoppingDistance = kRange;
            a->SetDestination({0, 0, 0});
            walkers.push_back(a);
        }
    Run(60 * 10);
    // Packed tight against the walls they may touch, but none stands deep inside another.
    EXPECT_GE(WorstGap(walkers), -0.35f);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_TRUE(Arrived(*walkers[i])) << "walker " << i;
        EXPECT_LE(Flat(walkers[i]->transform().position(), {0, 0, 0}), kRange + 0.05f) << "walker " << i;
    }
}

TEST(CrowdSeparation, TwoRunsOfOneCrowdEndAlike) {
    auto run = [] {
        Scene scene;
        NavWorld world(scene);
        NavMeshBuilder builder;
        builder.AddGround({0, 0, 0}, {20, 20});
        world.SetNavMesh(builder.Build({}));
        std::vector<Vec3> positions;
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 40; ++i) {
            GameObject* go = scene.Create("agent");
            go->transform().SetPosition({0.05f * static_cast<float>(i % 3), 0, 0});
            NavMeshAgent* a = go->AddComponent<NavMeshAgent>();
            if (i % 2) a->SetDestination({6, 0, 6});
            agents.push_back(a);
        }
        for (int f = 0; f < 90; ++f) scene.Step(NavFixture::kFrame);
        for (NavMeshAgent* a : agents) positions.push_back(a->transform().position());
        return positions;
    };
    EXPECT_EQ(run(), run());
}
