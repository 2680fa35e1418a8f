#pragma once
// What the two battle screens share in their templates: the root that covers the canvas on a
// canvas of its own, the dim backdrop that catches every tap while the screen is open, the pop-in
// elements and the card view, shown as large as in the card browser.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::OptionCard {
class OptionCard;
}

struct ScreenTemplate {
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::Image* background = nullptr;
        std::vector<engine::RectTransform*> elements;
    };

    // backdropAlpha: how much of the battlefield the open screen hides (0..1).
    static Parts Root(engine::Scene& scene, engine::Transform& canvas, const std::string& name, int sortingOrder,
                      engine::Color backdrop, float backdropAlpha);
    // A pop-in element, hidden at scale zero.
    static engine::RectTransform& Element(engine::Scene& scene, Parts& parts, const std::string& name,
                                          engine::Vec2 position, engine::Vec2 size);
    // The card view in a pop-in element centred at position. The element pops; the card view's own
    // transform is left free for the screen's bounce.
    static Internal::OptionCard::OptionCard& Card(engine::Scene& scene, Parts& parts, engine::Vec2 position);
};
