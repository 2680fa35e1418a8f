/*
 * Builds the battle's object tree under one inactive root, then switches it on in a single step.
 * Managers come first, then the cameras, the field, the units' rig, the placement parts, the UI
 * and the sounds, since later steps take pointers made by earlier ones. The layout feeds both the
 * field and the rig, so the two agree on where the bases stand. The outcome of a battle flows back
 * from the unit manager to the level manager through a callback.
 */
#include "battle/BattleSetup.h"

#include "battle/ActionManager.h"
#include "battle/BattleSounds.h"
#include "battle/FieldCamera.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlacementSetup.h"
#include "battle/SaveManager.h"
#include "battle/templates/BattleUITemplate.h"
#include "engine/Camera.h"
#include "units/SceneManager.h"
#include "units/UnitManager.h"
#include "units/templates/Battlefield.h"
#include "units/templates/UnitsRig.h"

engine::GameObject* BuildBattleManagers(engine::Scene& scene, GameAssets& assets, const BattleLayout& layout, UnitsRigSettings rig) {
    engine::GameObject* root = scene.Create("Battle");
    // Off while wiring, so that every set-up call sees a fully wired scene.
    root->SetActive(false);
    engine::Transform* parent = &root->transform();

    root->AddComponent<SaveManager>();
    // Set before the root goes active: GameManager::Awake throws when Constants is null.
    scene.Create("GameManager", parent)->AddComponent<GameManager>()->Constants = &assets.constants;

    engine::GameObject* levelObject = scene.Create("LevelManager", parent);
    engine::GameObject* spawn = scene.Create("Enemy Spawn", &levelObject->transform());
    spawn->transform().SetPosition(layout.enemySpawn);
    auto* level = levelObject->AddComponent<LevelManager>();
    level->enemySpawnLocation = &spawn->transform();

    engine::GameObject* actionObject = scene.Create("ActionManager", parent);
    engine::GameObject* soldiers = scene.Create("Soldiers", &actionObject->transform());
    auto* actions = actionObject->AddComponent<ActionManager>();
    actions->soldierParent = &soldiers->transform();

    engine::GameObject* gameCameraObject = scene.Create("Game Camera", parent);
    gameCameraObject->transform().SetPosition(layout.cameraPosition);
    gameCameraObject->transform().LookAt(layout.cameraTarget);
    auto* gameCamera = gameCameraObject->AddComponent<engine::Camera>();
    gameCamera->fieldOfView = layout.cameraFieldOfView;
    gameCamera->backgroundColor = layout.skyColor;
    auto* framing = gameCameraObject->AddComponent<FieldCamera>();
    framing->target = gameCamera;
    framing->framedFieldOfView = layout.cameraFieldOfView;
    auto* uiCamera = scene.Create("UI Camera", parent)->AddComponent<engine::Camera>();
    uiCamera->orthographic = true;
    uiCamera->cullingMask = 0;  // it draws its canvases only, never the battlefield a second time
    // Keeps the battlefield picture already drawn, so the canvases land on top of it.
    uiCamera->clearColor = false;
    uiCamera->depth = 1;
    auto* sceneManager = scene.Create("SceneManager", parent)->AddComponent<SceneManager>();
    sceneManager->mainCamera = gameCamera;
    sceneManager->gameCamera = gameCamera;
    sceneManager->uiCamera = uiCamera;

    BattlefieldSettings field;
    field.size = layout.fieldSize;
    field.playerBase = layout.playerBase;
    field.enemyBase = layout.enemyBase;
    field.groundColor = layout.groundColor;
    // An obstacle's center lies at its foot, while the field takes the middle of the box: a height
    // of 2 raises it by 1.
    for (const BattleObstacle& obstacle : layout.obstacles)
        field.obstacles.push_back({obstacle.center + engine::Vec3(0, obstacle.size.y * 0.5f, 0), obstacle.size, obstacle.yaw});
    auto* battlefield = scene.Create("Battlefield", parent)->AddComponent<Battlefield>();
    battlefield->Build(field);
    actions->placeableTint = battlefield->placeableTint();
    // Overwrites whatever bases the caller's rig carried.
    rig.playerBase = layout.playerBase;
    rig.enemyBase = layout.enemyBase;
    UnitsRig units = BuildUnitsRig(scene, parent, uiCamera, rig);
    units.units->constants = &assets.constants;
    // The unit manager holds this callback, so it keeps only a weak reference and does nothing
    // once the level manager is gone.
    units.units->OnBattleDecided = [level = engine::Weak<LevelManager>(level)](bool won) {
        if (!level) return;
        if (won) level->LevelWin();
        else level->LevelLost();
    };
    // The shift turns the layer's index into a mask with that one bit set. The canvas made here is
    // needed by the UI on the next line.
    PlacementParts placement = BuildPlacement(scene, parent, *actions, uiCamera, 1u << Battlefield::kPlacementLayer);
    BattleUITemplate::Build(scene, parent, *placement.canvas);
    BattleSounds::Build(scene, *root, *gameCameraObject);

    root->SetActive(true);
    return root;
}
