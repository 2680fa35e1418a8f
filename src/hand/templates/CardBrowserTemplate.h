#pragma once
// The card browser's parts, laid out around a centre: "n/N" above the card view (at twice its
// hand size) between two arrow buttons, the card's level under it and the stats panel under
// that. Each part is made by the caller's makeElement, so a screen can pop its parts in and a
// window can simply place them. Spans kHeight canvas units, kAbove of them above the centre.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace Internal::OptionCard {

class CardBrowser;
class OptionCard;

struct CardBrowserTemplate {
    static constexpr const char* kArrowLeft = "arrow_left";
    static constexpr const char* kArrowRight = "arrow_right";
    static constexpr float kCardScale = 2;  // the card view at twice its size in the hand
    static constexpr float kHeight = 1090;  // canvas units from the index's top to the stats' bottom
    static constexpr float kAbove = 395;

    struct Style {
        engine::Color ink;    // text
        engine::Color slate;  // arrow buttons
        engine::Color gain;   // what the next level adds
        engine::Color panel;  // behind the stats
    };
    using MakeElement = std::function<engine::RectTransform&(const std::string& name, engine::Vec2 position, engine::Vec2 size)>;

    // The browser goes on host; positions passed to makeElement are from the browser's centre.
    static CardBrowser& Build(engine::Scene& scene, engine::GameObject& host, const Style& style, const MakeElement& makeElement);
    // A card view scaled up in holder, its own transform left free for a bounce.
    static OptionCard& EnlargedCard(engine::Scene& scene, engine::RectTransform& holder, float scale);
};

}  // namespace Internal::OptionCard
