#include "battle/ObstacleModels.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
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
    // A flat slab and pebbles at the foot break the round outline.
    b.Part(PrimitiveType::Cube, Vec3(0.08f, 0.06f, -0.28f) * s, Vec3(0.4f, 0.12f, 0.26f) * s, kRockDark, {6, 24, -4});
    b.Part(PrimitiveType::Sphere, Vec3(-0.44f, 0.06f, 0.34f) * s, Vec3(0.14f, 0.12f, 0.13f) * s, kRockDark);
    b.Part(PrimitiveType::Sphere, Vec3(0.46f, 0.05f, -0.1f) * s, Vec3(0.1f, 0.09f, 0.11f) * s, kRock);
}

// A crate's frame: dark bands round its top and bottom edges and a brace across two faces, in
// the crate's own units.
void Frame(engine::ModelBuilder& b, engine::GameObject& crate) {
    engine::Transform* t = &crate.transform();
    for (float y : {-0.45f, 0.45f}) b.Part(PrimitiveType::Cube, {0, y, 0}, {1.04f, 0.1f, 1.04f}, kCrateDark, Vec3(0), t);
    b.Part(PrimitiveType::Cube, {0, 0, 0.51f}, {1.2f, 0.1f, 0.04f}, kCrateDark, {0, 0, 42}, t);
    b.Part(PrimitiveType::Cube, {0.51f, 0, 0}, {0.04f, 0.1f, 1.2f}, kCrateDark, {-42, 0, 0}, t);
}

void Crates(engine::ModelBuilder& b, Vec3 s) {
    Frame(b, *b.Part(PrimitiveType::Cube, Vec3(-0.24f, 0.25f, -0.2f) * s, Vec3(0.5f, 0.5f, 0.56f) * s, kCrate));
    Frame(b, *b.Part(PrimitiveType::Cube, Vec3(0.24f, 0.25f, 0.18f) * s, Vec3(0.5f, 0.5f, 0.56f) * s, kCrate, {0, 8, 0}));
    Frame(b, *b.Part(PrimitiveType::Cube, Vec3(-0.05f, 0.74f, 0) * s, Vec3(0.46f, 0.48f, 0.5f) * s, kCrate, {0, -12, 0}));
}

void Sandbags(engine::ModelBuilder& b, Vec3 s) {
    constexpr int kBags = 4;
    constexpr float kBag = 1.0f / kBags;
    for (int i = 0; i < kBags; ++i) {
        float x = -0.5f + (static_cast<float>(i) + 0.5f) * kBag;
        // Bags of two shades, each a little askew, so the wall reads as bags and not as a tube.
        b.Part(PrimitiveType::Sphere, Vec3(x, 0.25f, 0) * s, Vec3(kBag * 1.15f, 0.5f, 0.95f) * s, i % 2 ? kSandDark : kSand,
               {0, i % 2 ? 7.0f : -6.0f, 0});
    }
    for (int i = 0; i < kBags - 1; ++i) {
        float x = -0.5f + (static_cast<float>(i) + 1) * kBag;
        b.Part(PrimitiveType::Sphere, Vec3(x, 0.72f, 0) * s, Vec3(kBag * 1.15f, 0.5f, 0.85f) * s, kSandDark);
    }
}

}  // namespace

engine::GameObject* ObstacleModels::Build(engine::Scene& scene, engine::Transform& parent, const BattleObstacle& obstacle) {
    engine::ModelBuilder b(scene, obstacle.name, &parent);
    b.root()->transform().SetPosition(obstacle.center);
    b.root()->transform().SetEulerAngles({0, obstacle.yaw, 0});
    switch (obstacle.look) {
        case BattleObstacle::Look::Rocks: Rocks(b, obstacle.size); break;
        case BattleObstacle::Look::Crates: Crates(b, obstacle.size); break;
        case BattleObstacle::Look::Sandbags: Sandbags(b, obstacle.size); break;
    }
    // Every part is a closed primitive: faces turned away are hidden anyway.
    std::vector<engine::MeshRenderer*> parts;
    b.root()->GetComponentsInChildren(parts);
    for (engine::MeshRenderer* part : parts) part->sharedMaterial()->cullBackFaces = true;
    return b.root();
}
