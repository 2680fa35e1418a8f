#pragma once
// The control that opens and closes the upgrade screen: a rounded orange button with an upward
// arrow and "UPGRADE" in the top-left corner. It draws on its own canvas, above the upgrade
// screen, so the same tap that opened the screen can close it.
#include <functional>

namespace engine {
class CanvasGroup;
class Scene;
class Transform;
}  // namespace engine

struct UpgradeToggleTemplate {
    static constexpr const char* kIcon = "icon_upgrade";

    // Returns the control's canvas group (its availability). onToggle runs on every tap.
    static engine::CanvasGroup& Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                      std::function<void()> onToggle);
};
