/*
 * Assembles UI objects from rectangles and components. Place and Stretch create the objects, while
 * the other builders add components to an object the caller already has. StretchedLabel and
 * MakeButton are built on the simpler pieces, so a change to Label or Panel reaches them too.
 */
#include "engine/ui/UiBuild.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine {

// The cast is unchecked: the object must have been created with a RectTransform, as Place and
// Stretch do.
RectTransform& UiBuild::Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

RectTransform& UiBuild::Place(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                              Vec2 size) {
    RectTransform& r = Rect(*scene.Create<RectTransform>(name, &parent));
    // With both anchors at one point the size delta is the size itself, whatever the parent's
    // size.
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

RectTransform& UiBuild::Stretch(Scene& scene, const std::string& name, Transform& parent, float margin) {
    RectTransform& r = Rect(*scene.Create<RectTransform>(name, &parent));
    r.SetAnchors(Vec2(0), Vec2(1));
    // Anchored to the parent's corners, the size is the parent's plus this delta: a margin of -10
    // in a parent 200 wide gives 180. The centred default pivot splits the difference evenly.
    r.SetSizeDelta(Vec2(2 * margin));
    r.SetAnchoredPosition(Vec2(0));
    return r;
}

Canvas& UiBuild::SortedCanvas(GameObject& go, int sortingOrder) {
    auto* canvas = go.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->sortingOrder = sortingOrder;
    return *canvas;
}

Image& UiBuild::Panel(GameObject& go, Color color, bool catchesPointer, const char* sprite) {
    auto* image = go.AddComponent<Image>();
    // Get throws std::out_of_range for an unknown name; a null name skips the lookup.
    image->SetSprite(sprite ? &SpriteAtlas::Default().Get(sprite) : nullptr);
    bool sliced = image->sprite() && image->sprite()->border != Vec4(0);
    image->SetType(sliced ? Image::Type::Sliced : Image::Type::Simple);
    image->SetColor(color);
    image->SetRaycastTarget(catchesPointer);
    return *image;
}

Text& UiBuild::Label(GameObject& go, const std::string& text, float fontSize, bool bold, Color color,
                     TextAlignment alignment) {
    auto* label = go.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetAlignment(alignment);
    label->SetShrinkToFit(true);
    label->SetColor(color);
    // Keeps a label from taking the pointer from the image behind it, such as a button's.
    label->SetRaycastTarget(false);
    return *label;
}

Text& UiBuild::StretchedLabel(Scene& scene, Transform& parent, const std::string& text, float fontSize, Color color) {
    return Label(Stretch(scene, "Label", parent).gameObject(), text, fontSize, true, color);
}

Button& UiBuild::MakeButton(GameObject& go, Color color, std::function<void()> onClick, bool catchesPointer) {
    Panel(go, color, catchesPointer);
    auto* button = go.AddComponent<Button>();
    // The listener's id is dropped, so a caller cannot remove just this one later.
    button->onClick.AddListener(std::move(onClick));
    return *button;
}

}  // namespace engine
