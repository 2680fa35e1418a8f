/*
 * Builds one option card as a tree of scene objects and hands back its root. Build adds the
 * OptionCard component early, then creates the widgets from the outside in and stores in the card
 * pointers to those it drives. Offsets are worked out for the 200 x 270 card: the spine on the
 * left, the icon well at the upper right, the info text below it. No icon picture is chosen here,
 * and pointer events on the face are forwarded to the card.
 */
#include "hand/templates/OptionCardTemplate.h"

#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "hand/OptionCard.h"
#include "hand/templates/UnitIcons.h"

using engine::Color;
using engine::RectTransform;
using engine::UiBuild;
using engine::Vec2;

namespace Internal::OptionCard {

namespace {

constexpr float kInset = 6;          // UI units from the card's edge
constexpr float kSpineWidth = 48;    // UI units
constexpr float kNameLength = 150;   // UI units along the spine
constexpr Color kSpineColor{0.14f, 0.18f, 0.30f, 1};
constexpr Color kWellColor{0.80f, 0.87f, 0.96f, 1};

// The icon takes no raycasts, so a pointer over it still reaches the face. Keeping the aspect lets
// a picture that is not square fit without stretching.
engine::Image* Icon(engine::Scene& scene, const char* name, RectTransform& parent, float size) {
    engine::GameObject* go = scene.Create<RectTransform>(name, &parent);
    UiBuild::Rect(*go).SetSizeDelta(Vec2(size));
    auto* image = go->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Each listener keeps a bare pointer, so the card must outlive the trigger's events. Here the
// trigger sits on the face, beneath the root that carries the card.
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
    // Must come before the panels, as the frame asks for the picture "card_frame" by name.
    AddUnitIcons(engine::SpriteAtlas::Default());
    engine::GameObject* root = scene.Create<RectTransform>("Option Card", parent);
    RectTransform& rootRect = UiBuild::Rect(*root);
    rootRect.SetSizeDelta(kSize);
    auto* card = root->AddComponent<OptionCard>();
    card->rootRect = &rootRect;
    card->alphaGroup = root->AddComponent<engine::CanvasGroup>();

    // Nested, not side by side, so each level can be moved or scaled without overwriting another's
    // transform.
    RectTransform& shift = UiBuild::Stretch(scene, "Shift Pivot", rootRect);
    RectTransform& pivot = UiBuild::Stretch(scene, "Pivot", shift);
    RectTransform& body = UiBuild::Stretch(scene, "Scale Pivot", pivot);
    card->shiftPivot = &shift;
    card->pivot = &pivot;
    card->scalePivot = &body;

    engine::GameObject& frame = UiBuild::Stretch(scene, "Selected", body, 9).gameObject();
    card->selectedImage = &UiBuild::Panel(frame, Color::White(), false, "card_frame");
    card->selectedImage->SetEnabled(false);

    engine::GameObject& face = UiBuild::Stretch(scene, "Face", body).gameObject();
    card->backgroundImage = &UiBuild::Panel(face, Color::White(), true);
    BindPointerEvents(*face.AddComponent<engine::EventTrigger>(), *card);

    // The spine: the left strip that stays in sight when the hand overlaps its cards (58 units
    // at fourteen cards) carries what a player picks by: amount, icon and name.
    engine::GameObject* spine = scene.Create<RectTransform>("Spine", &body);
    RectTransform& spineRect = UiBuild::Rect(*spine);
    // Anchored along the whole left edge, so the height delta is negative: 270 - 2 * 6 = 258
    // units. Across, the spine runs from 6 to 54, inside the 58 that stay in sight.
    spineRect.SetAnchors(Vec2(0), Vec2(0, 1));
    spineRect.SetPivot(Vec2(0, 0.5f));
    spineRect.SetSizeDelta(Vec2(kSpineWidth, -2 * kInset));
    spineRect.SetAnchoredPosition(Vec2(kInset, 0));
    UiBuild::Panel(*spine, kSpineColor, false);

    engine::GameObject* amount = scene.Create<RectTransform>("Amount", &spineRect);
    RectTransform& amountRect = UiBuild::Rect(*amount);
    amountRect.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    amountRect.SetPivot(Vec2(0.5f, 1));
    amountRect.SetSizeDelta(Vec2(0, 40));
    amountRect.SetAnchoredPosition(Vec2(0, -4));
    card->amountText = &UiBuild::Label(*amount, "", 30, true, Color::White());

    engine::GameObject* badge = scene.Create<RectTransform>("Icon Badge", &spineRect);
    RectTransform& badgeRect = UiBuild::Rect(*badge);
    badgeRect.SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    badgeRect.SetPivot(Vec2(0.5f, 1));
    badgeRect.SetSizeDelta(Vec2(kSpineWidth - 6));
    // Starts 2 units below the amount, which ends at 4 + 40 = 44; the badge's 42-unit square ends
    // at 88.
    badgeRect.SetAnchoredPosition(Vec2(0, -46));
    UiBuild::Panel(*badge, kWellColor, false);
    card->spineImage = Icon(scene, "Spine Icon", badgeRect, kSpineWidth - 8);

    // Written upwards along the spine, under the icon badge.
    engine::GameObject* name = scene.Create<RectTransform>("Name", &spineRect);
    RectTransform& nameRect = UiBuild::Rect(*name);
    nameRect.SetAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0));
    nameRect.SetSizeDelta(Vec2(kNameLength, kSpineWidth));
    // With the pivot at the centre, 6 + 150 / 2 = 81 units up. Turned by 90 degrees, the name
    // spans 6 to 156, clear of the badge's lower edge at 258 - 88 = 170.
    nameRect.SetAnchoredPosition(Vec2(0, 6 + kNameLength / 2));
    nameRect.SetLocalEulerAngles(engine::Vec3(0, 0, 90));
    // The font size is read from the card, so the component has to exist before the labels.
    card->nameText = &UiBuild::Label(*name, "", card->nameFontSize, true, Color::White());

    RectTransform& well = UiBuild::Stretch(scene, "Icon Well", body);
    // The upper 60 percent of the card, right of the spine: 200 - 60 - 6 = 134 wide and 162 - 6 =
    // 156 high, room for the 120-unit icon.
    well.SetAnchors(Vec2(0, 0.4f), Vec2(1, 1));
    well.SetOffsetMin(Vec2(kInset + kSpineWidth + 6, 0));
    well.SetOffsetMax(Vec2(-kInset, -kInset));
    UiBuild::Panel(well.gameObject(), kWellColor, false);
    card->image = Icon(scene, "Icon", well, 120);

    RectTransform& info = UiBuild::Stretch(scene, "Info", body);
    // The lower 40 percent, 108 units, less the margins: 136 wide and 98 high.
    info.SetAnchors(Vec2(0), Vec2(1, 0.4f));
    info.SetOffsetMin(Vec2(kInset + kSpineWidth + 4, 6));
    info.SetOffsetMax(Vec2(-6, -4));
    card->infoText = &UiBuild::Label(info.gameObject(), "", card->infoFontSize, false, Color(0.12f, 0.14f, 0.20f));

    // Kept last, when the card's widget pointers above have been assigned.
    card->SetAmount(0);
    return root;
}

}  // namespace Internal::OptionCard
