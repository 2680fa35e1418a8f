#include <gtest/gtest.h>

#include "NavFixture.h"

using namespace engine;

TEST(NavMeshBuilder, ReportsWhyNothingCouldBeBuilt) {
    struct Case {
        const char* name;
        bool ground;
        NavMeshBuildSettings settings;
        const char* because;
    };
    NavMeshBuildSettings badCell;
    badCell.cellSize = 0;
    const Case cases[] = {
        {"no ground", false, {}, "no walkable triangles"},
        {"zero cell size", true, badCell, "must be positive"},
    };
    for (const Case& c : cases) {
        NavMeshBuilder builder;
        if (c.ground) builder.AddGround({0, 0, 0}, {10, 10});
        std::string error;
        EXPECT_FALSE(builder.Build(c.settings, &error)) << c.name;
        EXPECT_NE(error.find(c.because), std::string::npos) << c.name << ": " << error;
    }
    NavMeshBuilder covered;
    covered.AddGround({0, 0, 0}, {10, 10});
    covered.AddObstacle({{0, 1, 0}, {12, 2, 12}});
    std::string error;
    EXPECT_FALSE(covered.Build({}, &error));
    EXPECT_NE(error.find("nothing walkable"), std::string::npos) << error;
}

TEST_F(NavFixture, ObstaclesAreCutOutWithTheAgentRadiusAround) {
    // A box turned 45 degrees: its corners point along the axes, sqrt(2) from its centre.
    BuildField({20, 20}, {{{0, 1, 0}, {2, 2, 2}, 45}, {{6, 1, 6}, {2, 2, 2}, 0}});
    ASSERT_GT(world->navMesh()->polygonCount(), 4);
    const float radius = NavMeshBuildSettings{}.agentRadius;
    const float cell = NavMeshBuildSettings{}.cellSize;
    struct Case {
        Vec3 point;
        bool walkable;
    };
    // Rounding to cells widens the clearance by up to two cells; simplifying the outlines may
    // narrow it by up to the simplification error (1.3 cells).
    const float wide = radius + 3 * cell;
    const Case cases[] = {
        {{0, 0, 0}, false},
        {{1.3f, 0, 0}, false},                  // inside the turned box's corner
        {{0, 0, 1.414f + radius * 0.7f}, false},  // within the radius of the corner
        {{0, 0, 1.414f + wide}, true},
        {{6, 0, 6}, false},
        {{7 + radius * 0.7f, 0, 6}, false},     // within the radius of a face
        {{5 - radius * 0.7f, 0, 6}, false},
        {{7 + wide, 0, 6}, true},
        {{5 - wide, 0, 6}, true},
        {{5, 0, -5}, true},
        {{10 - radius * 0.7f, 0, 0}, false},    // within the radius of the field's edge
    };
    for (const Case& c : cases) {
        std::optional<Vec3> p = world->SamplePosition(c.point, 0.05f);
        EXPECT_EQ(p.has_value(), c.walkable) << c.point.x << ", " << c.point.z;
        if (p) {
            EXPECT_NEAR(p->y, 0, 0.05f) << "the mesh lies on the ground";
        }
    }
    std::optional<Vec3> nearest = world->SamplePosition({6, 0, 6}, 3);
    ASSERT_TRUE(nearest);
    float clearance = std::max(std::abs(nearest->x - 6), std::abs(nearest->z - 6)) - 1;
    EXPECT_GE(clearance, radius - 1.3f * cell) << "the nearest walkable point keeps about a radius from the box";
    EXPECT_LE(clearance, radius + 2 * cell + 0.01f);
}
