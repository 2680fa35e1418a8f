#pragma once
// The battle's own UI on the battle canvas (the hand's, scaled from the 1080 x 1920 portrait
// reference): the level label, the coin counter, the upgrade toggle and the two screens, wired
// to a UIManager. The scene's event system delivers the pointer to them. Sorting, lowest first:
// the canvas itself (the hand), the upgrade screen, the toggle (so it can close the screen it
// opened), the coin counter (seen to shake when a payment is refused), the reward screen (which
// covers all).
namespace engine {
class Canvas;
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

    // The UIManager goes under parent, everything it shows on canvas.
    static BattleUI Build(engine::Scene& scene, engine::Transform* parent, engine::Canvas& canvas);
};
