#pragma once
// The upgrade screen: a dim full-screen backdrop, "UPGRADES", the card's place in the deck
// ("2/5"), the card view at twice its hand size between two arrow buttons, its level, an orange
// upgrade button with the price and the coin icon, and a close button at the bottom. Built
// hidden: the backdrop off and every element at scale zero.
#include <functional>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class UpgradeScreen;

struct UpgradeScreenTemplate {
    static constexpr const char* kArrowLeft = "arrow_left";
    static constexpr const char* kArrowRight = "arrow_right";

    // onClose runs when the close button is tapped.
    static UpgradeScreen& Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                std::function<void()> onClose);
};
