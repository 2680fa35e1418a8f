#include "battle/BattleSetup.h"

#include "battle/ActionManager.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlacementSetup.h"
#include "battle/SaveManager.h"
#include "battle/SceneManager.h"
#include "battle/templates/BattleUITemplate.h"
#include "engine/Camera.h"
#include "units/templates/Battlefield.h"
#include "units/templates/UnitsRig.h"

namespace {

constexpr engine::Vec3 kEnemySpawnPoint{0, 0, 8};        // world units: in front of the enemy base at the far end
constexpr engine::Vec3 kGameCameraPosition{0, 22, -15};  // above and behind the player's end of the 12 x 24 field
constexpr engine::Vec3 kGameCameraTarget{0, 0, 1};

}  // namespace

engine::GameObject* BuildBattleManagers(engine::Scene& scene, GameAssets& assets) {
    engine::GameObject* root = scene.Create("Battle");
    // Off while wiring, so that every set-up call sees a fully wired scene.
    root->SetActive(false);
    engine::Transform* parent = &root->transform();

    root->AddComponent<SaveManager>();
    scene.Create("GameManager", parent)->AddComponent<GameManager>()->Constants = &assets.constants;

    engine::GameObject* levelObject = scene.Create("LevelManager", parent);
    engine::GameObject* spawn = scene.Create("Enemy Spawn", &levelObject->transform());
    spawn->transform().SetPosition(kEnemySpawnPoint);
    levelObject->AddComponent<LevelManager>()->enemySpawnLocation = &spawn->transform();

    engine::GameObject* actionObject = scene.Create("ActionManager", parent);
    engine::GameObject* soldiers = scene.Create("Soldiers", &actionObject->transform());
    auto* actions = actionObject->AddComponent<ActionManager>();
    actions->soldierParent = &soldiers->transform();

    engine::GameObject* gameCameraObject = scene.Create("Game Camera", parent);
    gameCameraObject->transform().SetPosition(kGameCameraPosition);
    gameCameraObject->transform().LookAt(kGameCameraTarget);
    auto* gameCamera = gameCameraObject->AddComponent<engine::Camera>();
    gameCamera->fieldOfView = 50;
    auto* uiCamera = scene.Create("UI Camera", parent)->AddComponent<engine::Camera>();
    uiCamera->orthographic = true;
    uiCamera->clearColor = false;
    uiCamera->depth = 1;
    auto* sceneManager = scene.Create("SceneManager", parent)->AddComponent<SceneManager>();
    sceneManager->mainCamera = gameCamera;
    sceneManager->gameCamera = gameCamera;
    sceneManager->uiCamera = uiCamera;

    scene.Create("Battlefield", parent)->AddComponent<Battlefield>()->Build();
    BuildUnitsRig(scene, parent, uiCamera);
    PlacementParts placement = BuildPlacement(scene, parent, *actions, uiCamera, 1u << Battlefield::kGroundLayer);
    BattleUITemplate::Build(scene, parent, *placement.canvas);

    root->SetActive(true);
    return root;
}
