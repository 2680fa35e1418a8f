/*
 * Builds one card as a tree of rectangles and stores the parts that change later in the OptionCard
 * component on its root. Three nested pivots lead to a body that holds the selection frame, the
 * face, the spine, the icon well and the info text. Siblings are drawn in the order they are
 * created, so that order decides what covers what. Icons and texts are left without content here,
 * apart from the amount.
 */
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

constexpr float kInset = 6;          // UI units from the card's edge
// With kInset the spine ends 6 + 48 = 54 units from the card's left edge, within the 58 that stay
// visible at fourteen cards.
constexpr float kSpineWidth = 48;    // UI units
constexpr float kNameLength = 150;   // UI units along the spine
constexpr Color kSpineColor{0.14f, 0.18f, 0.30f, 1};
constexpr Color kWellColor{0.80f, 0.87f, 0.96f, 1};

// The cast is unchecked, so it holds only for objects made with scene.Create<RectTransform>.
RectTransform& Rect(engine::GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// A child that covers its parent, grown or inset by margin on every side.
engine::GameObject* Stretched(engine::Scene& scene, const char* name, engine::Transform& parent, float margin = 0) {
    engine::GameObject* go = scene.Create<RectTransform>(name, &parent);
    RectTransform& r = Rect(*go);
    r.SetAnchors(Vec2(0), Vec2(1));
    // A positive margin grows the child: 9 on a 200 x 270 parent gives 218 x 288.
    r.SetOffsetMin(Vec2(-margin));
    r.SetOffsetMax(Vec2(margin));
    return go;
}

engine::Image* Sliced(engine::GameObject& go, const char* sprite, Color color, bool catchesPointer) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteAtlas::Default().Find(sprite));
    // Slicing keeps the sprite's corners at their own size, so one small sprite serves panels of
    // very different proportions.
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(catchesPointer);
    return image;
}

engine::Text* Label(engine::GameObject& go, float size, bool bold, engine::TextAlignment alignment, Color color) {
    auto* text = go.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetBold(bold);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Labels lie over the face; as raycast targets they would take the pointer events meant for
    // it.
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* Icon(engine::Scene& scene, const char* name, RectTransform& parent, float size) {
    engine::GameObject* go = scene.Create<RectTransform>(name, &parent);
    Rect(*go).SetSizeDelta(Vec2(size));
    auto* image = go->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The listeners keep a plain pointer to the card, which works because the trigger sits on the
// face, inside the card's own object tree.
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
    // This must precede the "card_frame" lookup below. Names already in the atlas are skipped, so
    // later cards cost only lookups.
    AddUnitIcons(engine::SpriteAtlas::Default());
    engine::GameObject* root = scene.Create<RectTransform>("Option Card", parent);
    RectTransform& rootRect = Rect(*root);
    rootRect.SetSizeDelta(kSize);
    auto* card = root->AddComponent<OptionCard>();
    card->rootRect = &rootRect;
    card->alphaGroup = root->AddComponent<engine::CanvasGroup>();

    // The nesting order matters: the sideways push is outermost, so the pivot's hover scale does
    // not enlarge it, and the squeeze is innermost, so it changes neither the push nor the lift.
    engine::GameObject* shift = Stretched(scene, "Shift Pivot", rootRect);
    engine::GameObject* pivot = Stretched(scene, "Pivot", shift->transform());
    engine::GameObject* squeeze = Stretched(scene, "Scale Pivot", pivot->transform());
    card->shiftPivot = &shift->transform();
    card->pivot = &pivot->transform();
    card->scalePivot = &squeeze->transform();
    engine::Transform& body = squeeze->transform();

    // Created before the face and 9 units larger on every side, so only its rim shows around the
    // card.
    card->selectedImage = Sliced(*Stretched(scene, "Selected", body, 9), "card_frame", Color::White(), false);
    card->selectedImage->SetEnabled(false);

    engine::GameObject* face = Stretched(scene, "Face", body);
    card->backgroundImage = Sliced(*face, "rounded", Color::White(), true);
    BindPointerEvents(*face->AddComponent<engine::EventTrigger>(), *card);

    // The spine: the left strip that stays in sight when the hand overlaps its cards (58 units
    // at fourteen cards) carries what a player picks by: amount, icon and name.
    engine::GameObject* spine = scene.Create<RectTransform>("Spine", &body);
    RectTransform& spineRect = Rect(*spine);
    spineRect.SetAnchors(Vec2(0), Vec2(0, 1));
    spineRect.SetPivot(Vec2(0, 0.5f));
    // The anchors stretch over the body's height, so the delta takes kInset off each end: 270 - 12
    // = 258 units high.
    spineRect.SetSizeDelta(Vec2(kSpineWidth, -2 * kInset));
    spineRect.SetAnchoredPosition(Vec2(kInset, 0));
    Sliced(*spine, "rounded", kSpineColor, false);

    engine::GameObject* amount = scene.Create<RectTransform>("Amount", &spineRect);
    RectTransform& amountRect = Rect(*amount);
    amountRect.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    amountRect.SetPivot(Vec2(0.5f, 1));
    amountRect.SetSizeDelta(Vec2(0, 40));
    // The amount takes 4 to 44 units below the spine's top, and the badge starts at 46. Moving
    // either one means checking the other.
    amountRect.SetAnchoredPosition(Vec2(0, -4));
    card->amountText = Label(*amount, 30, true, engine::TextAlignment::Center, Color::White());

    engine::GameObject* badge = scene.Create<RectTransform>("Icon Badge", &spineRect);
    RectTransform& badgeRect = Rect(*badge);
    badgeRect.SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    badgeRect.SetPivot(Vec2(0.5f, 1));
    // A 42-unit square, from 46 to 88 below the top; the 40-unit icon inside leaves a rim of one
    // unit.
    badgeRect.SetSizeDelta(Vec2(kSpineWidth - 6));
    badgeRect.SetAnchoredPosition(Vec2(0, -46));
    Sliced(*badge, "rounded", kWellColor, false);
    card->spineImage = Icon(scene, "Spine Icon", badgeRect, kSpineWidth - 8);

    // Written upwards along the spine, under the icon badge.
    engine::GameObject* name = scene.Create<RectTransform>("Name", &spineRect);
    RectTransform& nameRect = Rect(*name);
    nameRect.SetAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0));
    nameRect.SetSizeDelta(Vec2(kNameLength, kSpineWidth));
    // The rectangle is laid out flat and then turned by 90 degrees, so its 150-unit length runs
    // vertically. Centred at 6 + 75 = 81, it spans 6 to 156 above the spine's bottom, and the
    // badge ends at 258 - 88 = 170, which leaves 14 units between them.
    nameRect.SetAnchoredPosition(Vec2(0, 6 + kNameLength / 2));
    nameRect.SetLocalEulerAngles(engine::Vec3(0, 0, 90));
    card->nameText = Label(*name, card->nameFontSize, true, engine::TextAlignment::Center, Color::White());

    engine::GameObject* well = Stretched(scene, "Icon Well", body);
    Rect(*well).SetAnchors(Vec2(0, 0.4f), Vec2(1, 1));
    // The well starts right of the spine at 6 + 48 + 6 = 60 and ends 6 short of the right edge, so
    // it is 134 wide. Its height is 0.6 * 270 - 6 = 156, enough for the 120-unit icon.
    Rect(*well).SetOffsetMin(Vec2(kInset + kSpineWidth + 6, 0));
    Rect(*well).SetOffsetMax(Vec2(-kInset, -kInset));
    Sliced(*well, "rounded", kWellColor, false);
    card->image = Icon(scene, "Icon", Rect(*well), 120);

    engine::GameObject* info = Stretched(scene, "Info", body);
    Rect(*info).SetAnchors(Vec2(0), Vec2(1, 0.4f));
    // The lower 40 percent is 108 units high; less 6 below and 4 above, the text gets 98, with a
    // width of 194 - 58 = 136.
    Rect(*info).SetOffsetMin(Vec2(kInset + kSpineWidth + 4, 6));
    Rect(*info).SetOffsetMax(Vec2(-6, -4));
    card->infoText = Label(*info, card->infoFontSize, false, engine::TextAlignment::Center, Color(0.12f, 0.14f, 0.20f));

    card->SetAmount(0);
    return root;
}

}  // namespace Internal::OptionCard
