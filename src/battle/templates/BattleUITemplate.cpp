/*
 * Assembles the battle's interface pieces under one canvas and returns pointers to the parts other
 * code needs. The UIManager is created first, because the tap handler refers to it and the label
 * and toggle are then stored in it.
 */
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

BattleUI BattleUITemplate::Build(engine::Scene& scene, engine::Transform* parent, engine::Canvas& canvas) {
    BattleUI ui;
    engine::Transform& root = canvas.transform();
    ui.uiManager = scene.Create("UIManager", parent)->AddComponent<UIManager>();
    // Holds the manager weakly, so a tap that arrives after it is gone does nothing.
    auto toggle = [manager = engine::Weak<UIManager>(ui.uiManager)] {
        if (UIManager* m = manager.get()) m->ToggleUpgradeScreen();
    };
    const LevelLabelTemplate::Parts label = LevelLabelTemplate::Build(scene, root);
    ui.uiManager->levelText = label.text;
    ui.uiManager->levelLabelGroup = label.group;
    // The same handler goes to the close button here and to the toggle below, so both taps run
    // ToggleUpgradeScreen; the close button does not call Input_OnClose directly.
    ui.upgradeScreen = &UpgradeScreenTemplate::Build(scene, root, kUpgradeScreenOrder, toggle);
    ui.uiManager->upgradeScreenToggleCanvasGroup = &UpgradeToggleTemplate::Build(scene, root, kUpgradeToggleOrder, toggle);
    ui.coinCounter = &CoinCounterTemplate::Build(scene, root, kCoinCounterOrder);
    ui.earnScreen = &EarnScreenTemplate::Build(scene, root, kEarnScreenOrder);
    return ui;
}
