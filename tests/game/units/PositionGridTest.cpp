#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "units/PositionGrid.h"

namespace unitstest {

using engine::Vec3;

struct Cloud {
    const char* name;
    int count;
    std::function<Vec3(std::mt19937&, int)> point;
};

// The first index with the smallest squared distance below the largest finite float.
int NearestByWalk(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& z, Vec3 p) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < x.size(); ++i) {
        Vec3 d = Vec3(x[i], y[i], z[i]) - p;
        if (float distance = glm::dot(d, d); distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

float Uniform(std::mt19937& random, float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
float Lattice(std::mt19937& random, int from, int to) { return static_cast<float>(std::uniform_int_distribution<int>(from, to)(random)); }

// Points laid out as armies lie and as they should never trip the grid: clumps far apart, all in
// one place, on one line, on a lattice full of equal distances, with undefined and infinite
// coordinates, and one point far out that stretches the grid; asked from inside, from far
// outside and from the lattice.
TEST(PositionGrid, FindsWhatAWalkOverEveryPointFinds) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Cloud> clouds = {
        {"spread", 1000, [](std::mt19937& r, int) { return Vec3(Uniform(r, -30, 30), Uniform(r, 0, 1), Uniform(r, -40, 40)); }},
        {"two clumps", 600, [](std::mt19937& r, int i) { return Vec3(Uniform(r, -1, 1) + (i % 2 ? 50.0f : -50.0f), 0, Uniform(r, -1, 1)); }},
        {"one place", 300, [](std::mt19937&, int) { return Vec3(2, 0, 3); }},
        {"a line", 300, [](std::mt19937& r, int) { return Vec3(Lattice(r, -20, 20), 0, 5); }},
        {"lattice", 800, [](std::mt19937& r, int) { return Vec3(Lattice(r, -6, 6), 0, Lattice(r, -6, 6)); }},
        {"not finite", 400, [nan, inf](std::mt19937& r, int i) {
             const float odd[] = {nan, inf, -inf};
             Vec3 p(Lattice(r, -5, 5), 0, Lattice(r, -5, 5));
             if (i % 7 == 0) p[i % 3] = odd[i % 3];
             return p;
         }},
        {"one far out", 500, [](std::mt19937& r, int i) { return i == 250 ? Vec3(1e6f, 0, -1e6f) : Vec3(Uniform(r, -3, 3), 0, Uniform(r, -3, 3)); }},
        {"few", 3, [](std::mt19937& r, int) { return Vec3(Uniform(r, -3, 3), 0, Uniform(r, -3, 3)); }},
    };
    std::mt19937 random(7);
    PositionGrid grid;
    for (const Cloud& cloud : clouds) {
        std::vector<float> x, y, z;
        for (int i = 0; i < cloud.count; ++i) {
            Vec3 p = cloud.point(random, i);
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
        grid.Build(x.data(), y.data(), z.data(), x.size());
        for (int ask = 0; ask < 600; ++ask) {
            Vec3 p = ask % 3 == 0   ? Vec3(Uniform(random, -100, 100), Uniform(random, -2, 2), Uniform(random, -100, 100))
                     : ask % 3 == 1 ? Vec3(Lattice(random, -7, 7), 0, Lattice(random, -7, 7))
                                    : Vec3(Uniform(random, -8, 8), 0, Uniform(random, -8, 8));
            ASSERT_EQ(grid.Nearest(p), NearestByWalk(x, y, z, p)) << cloud.name << " asked at " << p.x << ", " << p.y << ", " << p.z;
        }
        EXPECT_EQ(grid.Nearest(Vec3(nan, 0, 0)), -1) << cloud.name;
    }
    grid.Build(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(grid.Nearest(Vec3(0)), -1);
}

}  // namespace unitstest
