/*
 * Builds the visible battlefield, then hands the same layout to the manager wiring. The scenery
 * hangs under its own "Scenery" root, apart from the managers' root, so switching the managers off
 * leaves sun, meadow and obstacles in place. Each obstacle gets a model and a box collider from
 * the same entry that the manager wiring turns into a field obstacle, which keeps what is seen and
 * what is walked around in step.
 */
#include "battle/BattleScene.h"

#include "battle/BattleSetup.h"
#include "battle/ObstacleModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"

namespace {

constexpr float kSurroundSize = 80;     // world units: reaches past every edge the camera sees
constexpr float kSurroundDrop = 0.02f;  // world units below the field, so the two never fight
constexpr float kBorderWidth = 0.12f;   // world units of the field's edge strip
const engine::Color kBorderColor{0.86f, 0.83f, 0.66f, 1};

void BuildGroundEdge(engine::Scene& scene, engine::Transform& parent, const BattleLayout& layout) {
    engine::ModelBuilder edge(scene, "Field Edge", &parent);
    const float halfX = layout.fieldSize.x * 0.5f, halfZ = layout.fieldSize.y * 0.5f;
    // Half the strips' 0.01 thickness, so they rest on the ground at height 0.
    const float y = 0.005f;
    // The end strips are one border width longer than the field, which closes the corners: on a 12
    // wide field they reach x = 6.06, the outer edge of the side strips.
    edge.Part(engine::PrimitiveType::Cube, {0, y, halfZ}, {layout.fieldSize.x + kBorderWidth, 0.01f, kBorderWidth}, kBorderColor);
    edge.Part(engine::PrimitiveType::Cube, {0, y, -halfZ}, {layout.fieldSize.x + kBorderWidth, 0.01f, kBorderWidth}, kBorderColor);
    edge.Part(engine::PrimitiveType::Cube, {halfX, y, 0}, {kBorderWidth, 0.01f, layout.fieldSize.y}, kBorderColor);
    edge.Part(engine::PrimitiveType::Cube, {-halfX, y, 0}, {kBorderWidth, 0.01f, layout.fieldSize.y}, kBorderColor);
    // The halfway line: where the enemy's ground begins.
    edge.Part(engine::PrimitiveType::Cube, {0, y, 0}, {layout.fieldSize.x, 0.01f, kBorderWidth * 0.5f},
              engine::Color{kBorderColor.r, kBorderColor.g, kBorderColor.b, 1});
}

}  // namespace

engine::GameObject* BattleScene::BuildScenery(engine::Scene& scene, const BattleLayout& layout) {
    engine::GameObject* root = scene.Create("Scenery");
    engine::GameObject* sun = scene.Create("Sun", &root->transform());
    sun->transform().SetEulerAngles(layout.lightEuler);
    sun->AddComponent<engine::Light>();

    engine::ModelBuilder surround(scene, "Surround", &root->transform());
    // The scale is the size over 10 because a plane at scale 1 spans 10 units: 80 gives 8.
    surround.Part(engine::PrimitiveType::Plane, {0, -kSurroundDrop, 0}, {kSurroundSize / 10, 1, kSurroundSize / 10}, layout.surroundColor);
    BuildGroundEdge(scene, root->transform(), layout);

    for (const BattleObstacle& obstacle : layout.obstacles) {
        engine::GameObject* model = ObstacleModels::Build(scene, root->transform(), obstacle);
        auto* collider = model->AddComponent<engine::BoxCollider>();
        collider->SetSize(obstacle.size);
        // Raised by half the height so the box stands on the model's origin: rocks 1.1 high get a
        // centre at 0.55.
        collider->SetCenter({0, obstacle.size.y * 0.5f, 0});
    }
    return root;
}

engine::GameObject* BattleScene::Build(engine::Scene& scene, GameAssets& assets, const BattleLayout& layout) {
    // The scenery's root is not passed on; the caller receives the managers' root only.
    BuildScenery(scene, layout);
    return BuildBattleManagers(scene, assets, layout);
}
