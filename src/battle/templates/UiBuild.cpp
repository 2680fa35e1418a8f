/*
 * Wraps the engine's object and component calls into one-step builders for the templates. Place
 * and Stretch create a child rectangle; Panel, Label and MakeButton then add components to its
 * game object, and StretchedLabel chains the two steps. The returned references are there for
 * further setup.
 */
#include "battle/templates/UiBuild.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

using engine::RectTransform;
using engine::Vec2;

// The cast is unchecked: go must have been created with a RectTransform, as Place and Stretch do.
RectTransform& UiBuild::Rect(engine::GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

RectTransform& UiBuild::Place(engine::Scene& scene, const std::string& name, engine::Transform& parent, Vec2 anchor,
                              Vec2 position, Vec2 size) {
    RectTransform& r = Rect(*scene.Create<RectTransform>(name, &parent));
    // With both anchors on one point the size delta is the size itself; with the anchors apart, as
    // in Stretch, it is added to the parent's size.
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

RectTransform& UiBuild::Stretch(engine::Scene& scene, const std::string& name, engine::Transform& parent) {
    RectTransform& r = Rect(*scene.Create<RectTransform>(name, &parent));
    r.SetAnchors(Vec2(0), Vec2(1));
    r.SetSizeDelta(Vec2(0));
    r.SetAnchoredPosition(Vec2(0));
    return r;
}

engine::Canvas& UiBuild::SortedCanvas(engine::GameObject& go, int sortingOrder) {
    auto* canvas = go.AddComponent<engine::Canvas>();
    // A canvas nested under another follows its parent's order unless it overrides the sorting.
    canvas->SetOverrideSorting(true);
    canvas->sortingOrder = sortingOrder;
    return *canvas;
}

engine::Image& UiBuild::Panel(engine::GameObject& go, engine::Color color, bool catchesPointer, const char* sprite) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetSprite(sprite ? &engine::SpriteAtlas::Default().Get(sprite) : nullptr);
    // Only a sprite with a border has corners to keep unstretched; one without it, or no sprite,
    // is drawn as a simple image.
    bool sliced = image->sprite() && image->sprite()->border != engine::Vec4(0);
    image->SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    image->SetColor(color);
    image->SetRaycastTarget(catchesPointer);
    return *image;
}

engine::Text& UiBuild::Label(engine::GameObject& go, const std::string& text, float fontSize, bool bold,
                             engine::Color color, engine::TextAlignment alignment) {
    auto* label = go.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Text never takes the tap, so a button image underneath can.
    label->SetRaycastTarget(false);
    return *label;
}

engine::Text& UiBuild::StretchedLabel(engine::Scene& scene, engine::Transform& parent, const std::string& text,
                                      float fontSize, engine::Color color) {
    return Label(Stretch(scene, "Label", parent).gameObject(), text, fontSize, true, color);
}

engine::Button& UiBuild::MakeButton(engine::GameObject& go, engine::Color color, std::function<void()> onClick,
                                    bool catchesPointer) {
    // This image is what catches the pointer for the button, so the panel is part of making it.
    Panel(go, color, catchesPointer);
    auto* button = go.AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return *button;
}
