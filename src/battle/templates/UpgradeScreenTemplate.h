#pragma once
// The upgrade screen: a dim full-screen backdrop, "UPGRADES", the card browser (the card's place
// in the deck, the card between two arrow buttons, its level and its stats), an orange
// upgrade button with the price and the coin icon, and a close button at the bottom. Built
// hidden: the backdrop off and every element at scale zero.
#include <functional>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class UpgradeScreen;

struct UpgradeScreenTemplate {
    // onClose runs when the close button is tapped.
    static UpgradeScreen& Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                std::function<void()> onClose);
};
