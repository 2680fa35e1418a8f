#include "battle/templates/BattleUITemplate.h"

#include "battle/EarnScreen.h"
#include "battle/UIManager.h"
#include "battle/UpgradeScreen.h"
#include "battle/templates/CoinCounterTemplate.h"
#include "battle/templates/EarnScreenTemplate.h"
#include "battle/templates/LevelLabelTemplate.h"
#include "battle/templates/UpgradeScreenTemplate.h"
#include "battle/templates/UpgradeToggleTemplate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

BattleUI BattleUITemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    BattleUI ui;
    ui.eventSystem = scene.Create("EventSystem", parent)->AddComponent<engine::EventSystem>();

    engine::GameObject* canvasObject = scene.Create<engine::RectTransform>("UI Canvas", parent);
    ui.canvas = canvasObject->AddComponent<engine::Canvas>();
    ui.canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::Transform& canvas = canvasObject->transform();

    ui.uiManager = scene.Create("UIManager", parent)->AddComponent<UIManager>();
    engine::Weak<UIManager> manager(ui.uiManager);
    auto toggle = [manager] {
        if (UIManager* m = manager.get()) m->ToggleUpgradeScreen();
    };
    ui.uiManager->levelText = &LevelLabelTemplate::Build(scene, canvas);
    ui.upgradeScreen = &UpgradeScreenTemplate::Build(scene, canvas, kUpgradeScreenOrder, toggle);
    ui.uiManager->upgradeScreenToggleCanvasGroup = &UpgradeToggleTemplate::Build(scene, canvas, kUpgradeToggleOrder, toggle);
    ui.coinCounter = &CoinCounterTemplate::Build(scene, canvas, kCoinCounterOrder);
    ui.earnScreen = &EarnScreenTemplate::Build(scene, canvas, kEarnScreenOrder);
    return ui;
}
