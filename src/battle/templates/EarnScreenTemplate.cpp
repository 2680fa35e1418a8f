#include "battle/templates/EarnScreenTemplate.h"

#include "battle/EarnScreen.h"
#include "battle/templates/ScreenTemplate.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0.04f, 0.06f, 0.12f, 1};
constexpr float kBackdropAlpha = 0.9f;

}  // namespace

EarnScreen& EarnScreenTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder) {
    ScreenTemplate::Parts parts = ScreenTemplate::Root(scene, canvas, "Earn Screen", sortingOrder, kBackdrop, kBackdropAlpha);
    auto* screen = parts.root->AddComponent<EarnScreen>();

    engine::RectTransform& title = ScreenTemplate::Element(scene, parts, "Title", {0, 560}, {960, 150});
    screen->titleText = &UiBuild::Label(title.gameObject(), EarnScreen::kNewCard, 110, true, UiColors::kGold);
    screen->optionCard = &ScreenTemplate::Card(scene, parts, {0, 40});

    engine::RectTransform& get = ScreenTemplate::Element(scene, parts, "Get Button", {0, -520}, {560, 180});
    // Taps reach the button only while the screen is shown.
    screen->getButton = &UiBuild::MakeButton(get.gameObject(), UiColors::kGreen, [screen] { screen->Input_OnClick(); }, false);
    UiBuild::StretchedLabel(scene, get, "GET", 84, UiColors::kInk);

    screen->canvas = parts.canvas;
    screen->background = parts.background;
    screen->elementsToShowAndHide = parts.elements;
    return *screen;
}
