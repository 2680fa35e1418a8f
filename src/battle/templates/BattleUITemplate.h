#pragma once
// The battle's UI canvas: a screen overlay scaled from the 1080 x 1920 portrait reference (the
// whole reference area always shows), the event system that delivers the pointer to it, and on
// it the level label, the coin counter, the upgrade toggle and the two screens, wired to a
// UIManager. Other battle UI (the hand) joins the same canvas. Sorting, lowest first: the canvas
// itself, the upgrade screen, the toggle (so it can close the screen it opened), the coin counter
// (seen to shake when a payment is refused), the reward screen (which covers all).
namespace engine {
class Canvas;
class EventSystem;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::SavedMeta {
class SavedMeta;
}

class EarnScreen;
class UIManager;
class UpgradeScreen;

struct BattleUI {
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    UIManager* uiManager = nullptr;
    Internal::SavedMeta::SavedMeta* coinCounter = nullptr;
    EarnScreen* earnScreen = nullptr;
    UpgradeScreen* upgradeScreen = nullptr;
};

struct BattleUITemplate {
    static constexpr int kUpgradeScreenOrder = 10;
    static constexpr int kUpgradeToggleOrder = 20;
    static constexpr int kCoinCounterOrder = 25;
    static constexpr int kEarnScreenOrder = 30;

    static BattleUI Build(engine::Scene& scene, engine::Transform* parent);
};
