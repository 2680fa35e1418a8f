#pragma once
// Small pieces the battle's UI templates are made of: rectangles placed by anchor, panels,
// labels and buttons. Sizes and positions are canvas units of the 1080 x 1920 portrait canvas.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace engine

struct UiBuild {
    static constexpr engine::Color kInk{0.96f, 0.97f, 1.0f, 1};           // text on dark panels
    static constexpr engine::Color kGold{1.0f, 0.80f, 0.22f, 1};
    static constexpr engine::Color kGreen{0.27f, 0.72f, 0.36f, 1};
    static constexpr engine::Color kOrange{0.96f, 0.58f, 0.16f, 1};
    static constexpr engine::Color kSlate{0.25f, 0.30f, 0.42f, 1};

    static engine::RectTransform& Rect(engine::GameObject& go);
    // A rectangle of size centred at anchor (0..1 in the parent) plus position.
    static engine::RectTransform& Place(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                        engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    // A rectangle that covers its parent.
    static engine::RectTransform& Stretch(engine::Scene& scene, const std::string& name, engine::Transform& parent);
    // A canvas of its own that sorts above the canvases of lower order.
    static engine::Canvas& SortedCanvas(engine::GameObject& go, int sortingOrder);

    // A sliced rounded panel, another sprite of the default atlas, or with no sprite a plain
    // rectangle of the colour (sharp-edged at any size).
    static engine::Image& Panel(engine::GameObject& go, engine::Color color, bool catchesPointer,
                                const char* sprite = "rounded");
    static engine::Text& Label(engine::GameObject& go, const std::string& text, float fontSize, bool bold,
                               engine::Color color, engine::TextAlignment alignment = engine::TextAlignment::Center);
    // A label that covers the parent.
    static engine::Text& StretchedLabel(engine::Scene& scene, engine::Transform& parent, const std::string& text,
                                        float fontSize, engine::Color color);
    // A rounded button that runs onClick when its own image catches the pointer.
    static engine::Button& MakeButton(engine::GameObject& go, engine::Color color, std::function<void()> onClick,
                                      bool catchesPointer = true);
};
