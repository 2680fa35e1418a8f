#pragma once
// Small pieces UI templates are made of: rectangles placed by anchor or stretched over their
// parent, panels, labels and buttons. Sizes and positions are canvas units.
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

struct UiBuild {
    static RectTransform& Rect(GameObject& go);
    // A rectangle of size centred at anchor (0..1 in the parent) plus position.
    static RectTransform& Place(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                                Vec2 size);
    // A rectangle that covers its parent, grown by margin on every side (a negative one insets it).
    static RectTransform& Stretch(Scene& scene, const std::string& name, Transform& parent, float margin = 0);
    // A canvas of its own that sorts above the canvases of lower order.
    static Canvas& SortedCanvas(GameObject& go, int sortingOrder);

    // A sliced panel of a sprite with a border (the default atlas' rounded one unless named), a
    // plain image of a sprite without one, or with no sprite a plain rectangle of the colour
    // (sharp-edged at any size).
    static Image& Panel(GameObject& go, Color color, bool catchesPointer, const char* sprite = "rounded");
    // A text that shrinks to fit its rectangle: fontSize is the largest it is drawn at.
    static Text& Label(GameObject& go, const std::string& text, float fontSize, bool bold, Color color,
                       TextAlignment alignment = TextAlignment::Center);
    // A bold label that covers the parent.
    static Text& StretchedLabel(Scene& scene, Transform& parent, const std::string& text, float fontSize, Color color);
    // A rounded button that runs onClick when its own image catches the pointer.
    static Button& MakeButton(GameObject& go, Color color, std::function<void()> onClick, bool catchesPointer = true);
};

}  // namespace engine
