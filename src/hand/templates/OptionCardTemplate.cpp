#include "hand/templates/OptionCardTemplate.h"

#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "hand/OptionCard.h"
#include "hand/templates/UnitIcons.h"

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

namespace Internal::OptionCard {

namespace {

RectTransform& Rect(engine::GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// A child that covers its parent, grown or inset by margin on every side.
engine::GameObject* Stretched(engine::Scene& scene, const char* name, engine::Transform& parent, float margin = 0) {
    engine::GameObject* go = scene.Create<RectTransform>(name, &parent);
    RectTransform& r = Rect(*go);
    r.SetAnchors(Vec2(0), Vec2(1));
    r.SetOffsetMin(Vec2(-margin));
    r.SetOffsetMax(Vec2(margin));
    return go;
}

engine::Image* Sliced(engine::GameObject& go, const char* sprite, Color color, bool catchesPointer) {
    auto* image = go.AddComponent<engine::Image>();
    image->sprite = engine::SpriteAtlas::Default().Find(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Text* Label(engine::GameObject& go, float size, bool bold, engine::TextAlignment alignment, Color color) {
    auto* text = go.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetBold(bold);
    text->SetAlignment(alignment);
    text->color = color;
    text->raycastTarget = false;
    return text;
}

void BindPointerEvents(engine::EventTrigger& trigger, OptionCard& card) {
    OptionCard* c = &card;
    trigger.onPointerEnter.AddListener([c](engine::PointerEventData&) { c->OnClick_Enter(); });
    trigger.onPointerExit.AddListener([c](engine::PointerEventData&) { c->OnClick_Exit(); });
    trigger.onPointerDown.AddListener([c](engine::PointerEventData&) { c->OnClick_Down(); });
    trigger.onPointerUp.AddListener([c](engine::PointerEventData&) { c->OnClick_Up(); });
    trigger.onBeginDrag.AddListener([c](engine::PointerEventData&) { c->OnClick_BeginDrag(); });
    trigger.onPointerClick.AddListener([c](engine::PointerEventData&) { c->OnClick_OnClick(); });
}

}  // namespace

engine::GameObject* OptionCardTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    AddUnitIcons(engine::SpriteAtlas::Default());
    engine::GameObject* root = scene.Create<RectTransform>("Option Card", parent);
    RectTransform& rootRect = Rect(*root);
    rootRect.SetSizeDelta(kSize);
    auto* card = root->AddComponent<OptionCard>();
    card->rootRect = &rootRect;
    card->alphaGroup = root->AddComponent<engine::CanvasGroup>();

    engine::GameObject* shift = Stretched(scene, "Shift Pivot", rootRect);
    engine::GameObject* pivot = Stretched(scene, "Pivot", shift->transform());
    engine::GameObject* squeeze = Stretched(scene, "Scale Pivot", pivot->transform());
    card->shiftPivot = &shift->transform();
    card->pivot = &pivot->transform();
    card->scalePivot = &squeeze->transform();
    engine::Transform& body = squeeze->transform();

    card->selectedImage = Sliced(*Stretched(scene, "Selected", body, 9), "card_frame", Color::White(), false);
    card->selectedImage->SetEnabled(false);

    engine::GameObject* face = Stretched(scene, "Face", body);
    card->backgroundImage = Sliced(*face, "rounded", Color::White(), true);
    BindPointerEvents(*face->AddComponent<engine::EventTrigger>(), *card);

    engine::GameObject* well = Stretched(scene, "Icon Well", body);
    Rect(*well).SetAnchors(Vec2(0, 0.36f), Vec2(1, 1));
    Rect(*well).SetOffsetMin(Vec2(10, 0));
    Rect(*well).SetOffsetMax(Vec2(-10, -10));
    Sliced(*well, "rounded", Color(0.80f, 0.87f, 0.96f), false);

    engine::GameObject* icon = scene.Create<RectTransform>("Icon", &well->transform());
    Rect(*icon).SetSizeDelta(Vec2(140));
    card->image = icon->AddComponent<engine::Image>();
    card->image->preserveAspect = true;
    card->image->raycastTarget = false;

    engine::GameObject* info = Stretched(scene, "Info", body);
    Rect(*info).SetAnchors(Vec2(0), Vec2(1, 0.36f));
    Rect(*info).SetOffsetMin(Vec2(10, 8));
    Rect(*info).SetOffsetMax(Vec2(-10, -4));
    card->infoText = Label(*info, card->infoFontSize, false, engine::TextAlignment::Center, Color(0.12f, 0.14f, 0.20f));

    engine::GameObject* badge = scene.Create<RectTransform>("Amount Badge", &body);
    RectTransform& badgeRect = Rect(*badge);
    badgeRect.SetAnchors(Vec2(1), Vec2(1));
    badgeRect.SetPivot(Vec2(1));
    badgeRect.SetSizeDelta(Vec2(74, 42));
    badgeRect.SetAnchoredPosition(Vec2(4, 4));
    Sliced(*badge, "rounded", Color(0.14f, 0.18f, 0.30f), false);
    card->amountText = Label(*Stretched(scene, "Amount", badgeRect), 28, true, engine::TextAlignment::Center, Color::White());
    card->SetAmount(0);
    return root;
}

}  // namespace Internal::OptionCard
