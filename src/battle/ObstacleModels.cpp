/*
 * Builds an obstacle's model from sphere and cube primitives under one root object. Build places
 * and turns the root, then hands the obstacle's size to the helper for its look. The helpers give
 * offsets and scales as fractions and multiply them by that size, so one look stretches to any
 * footprint.
 */
#include "battle/ObstacleModels.h"

#include "engine/render/ModelBuilder.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

const Color kRock{0.56f, 0.56f, 0.58f, 1};
const Color kRockDark{0.44f, 0.45f, 0.48f, 1};
const Color kCrate{0.66f, 0.47f, 0.27f, 1};
const Color kCrateDark{0.48f, 0.33f, 0.18f, 1};
const Color kSand{0.80f, 0.73f, 0.52f, 1};
const Color kSandDark{0.72f, 0.65f, 0.45f, 1};

// Parts in units of the footprint: x and z from -0.5 to 0.5, y from 0 to 1.
void Rocks(engine::ModelBuilder& b, Vec3 s) {
    b.Part(PrimitiveType::Sphere, Vec3(-0.18f, 0.42f, 0.05f) * s, Vec3(0.62f, 0.9f, 0.85f) * s, kRock, {0, 20, 8});
    b.Part(PrimitiveType::Sphere, Vec3(0.22f, 0.32f, -0.08f) * s, Vec3(0.55f, 0.66f, 0.7f) * s, kRockDark, {10, -30, 0});
    b.Part(PrimitiveType::Sphere, Vec3(0.36f, 0.18f, 0.3f) * s, Vec3(0.28f, 0.36f, 0.34f) * s, kRock);
}

void Crates(engine::ModelBuilder& b, Vec3 s) {
    b.Part(PrimitiveType::Cube, Vec3(-0.24f, 0.25f, -0.2f) * s, Vec3(0.5f, 0.5f, 0.56f) * s, kCrate);
    b.Part(PrimitiveType::Cube, Vec3(0.24f, 0.25f, 0.18f) * s, Vec3(0.5f, 0.5f, 0.56f) * s, kCrateDark, {0, 8, 0});
    // With a height of 0.48 around 0.74 this crate spans 0.5 to 0.98, resting on the lower two,
    // which end at 0.25 + 0.25 = 0.5.
    b.Part(PrimitiveType::Cube, Vec3(-0.05f, 0.74f, 0) * s, Vec3(0.46f, 0.48f, 0.5f) * s, kCrate, {0, -12, 0});
}

void Sandbags(engine::ModelBuilder& b, Vec3 s) {
    constexpr int kBags = 4;
    constexpr float kBag = 1.0f / kBags;
    for (int i = 0; i < kBags; ++i) {
        // Centres of four equal slots: -0.375, -0.125, 0.125 and 0.375. Each bag is 1.15 slots
        // wide, so neighbours overlap and leave no gap.
        float x = -0.5f + (static_cast<float>(i) + 0.5f) * kBag;
        b.Part(PrimitiveType::Sphere, Vec3(x, 0.25f, 0) * s, Vec3(kBag * 1.15f, 0.5f, 0.95f) * s, kSand);
    }
    for (int i = 0; i < kBags - 1; ++i) {
        // Centres at -0.25, 0 and 0.25, above the joints of the lower row.
        float x = -0.5f + (static_cast<float>(i) + 1) * kBag;
        b.Part(PrimitiveType::Sphere, Vec3(x, 0.72f, 0) * s, Vec3(kBag * 1.15f, 0.5f, 0.85f) * s, kSandDark);
    }
}

}  // namespace

engine::GameObject* ObstacleModels::Build(engine::Scene& scene, engine::Transform& parent, const BattleObstacle& obstacle) {
    engine::ModelBuilder b(scene, obstacle.name, &parent);
    b.root()->transform().SetPosition(obstacle.center);
    b.root()->transform().SetEulerAngles({0, obstacle.yaw, 0});
    // There is no default case: a value outside these three would leave the root without parts.
    switch (obstacle.look) {
        case BattleObstacle::Look::Rocks: Rocks(b, obstacle.size); break;
        case BattleObstacle::Look::Crates: Crates(b, obstacle.size); break;
        case BattleObstacle::Look::Sandbags: Sandbags(b, obstacle.size); break;
    }
    return b.root();
}
