/*
 * Lays out the reward screen from the top down on a shared screen root and gives the EarnScreen
 * component pointers to the pieces it works with. Each row is made through ScreenTemplate, which
 * also records it in the parts' element list. That list, the canvas and the backdrop are handed to
 * the screen at the end, once the rows exist.
 */
#include "battle/templates/EarnScreenTemplate.h"

#include <string>

#include "battle/EarnScreen.h"
#include "data/DeckReward.h"
#include "battle/templates/ScreenTemplate.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

// The alpha of 1 does not set the final darkness: Root resets the image's alpha to 0, and
// kBackdropAlpha limits the fade through a group.
constexpr engine::Color kBackdrop{0.04f, 0.06f, 0.12f, 1};
constexpr float kBackdropAlpha = 0.9f;
constexpr float kStarSpacing = 170;  // canvas units between the stars' centres

}  // namespace

EarnScreen& EarnScreenTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder) {
    ScreenTemplate::Parts parts = ScreenTemplate::Root(scene, canvas, "Earn Screen", sortingOrder, kBackdrop, kBackdropAlpha);
    auto* screen = parts.root->AddComponent<EarnScreen>();

    // Where the battle's level label stood before it stepped aside, clear of the coin line at
    // the top right.
    engine::RectTransform& level = ScreenTemplate::Element(scene, parts, "Level", {0, 865}, {300, 110});
    screen->levelText = &UiBuild::Label(level.gameObject(), "", 68, true, UiColors::kInk);
    screen->levelText->SetShrinkToFit(true);
    // Positions are centres measured from the middle of the canvas. This row spans 655 to 805,
    // just under the level row, which starts at 810; check both edges when moving a row.
    engine::RectTransform& title = ScreenTemplate::Element(scene, parts, "Title", {0, 730}, {960, 150});
    screen->victoryText = &UiBuild::Label(title.gameObject(), EarnScreen::kVictory, 120, true, UiColors::kGold);
    for (std::size_t i = 0; i < screen->starTexts.size(); ++i) {
        // Subtracting 1 centres a row of three: indexes 0, 1 and 2 give x of -170, 0 and 170. With
        // stars 160 wide, that leaves 10 units between neighbours.
        const float x = (static_cast<float>(i) - 1) * kStarSpacing;
        engine::RectTransform& star = ScreenTemplate::Element(scene, parts, "Star " + std::to_string(i + 1), {x, 565}, {160, 160});
        screen->starTexts[i] = &UiBuild::Label(star.gameObject(), EarnScreen::kStar, 150, true, EarnScreen::kStarMissed);
    }
    engine::RectTransform& coins = ScreenTemplate::Element(scene, parts, "Coins", {0, 415}, {600, 100});
    screen->coinsText = &UiBuild::Label(coins.gameObject(), "", 72, true, UiColors::kInk);
    screen->optionCard = &ScreenTemplate::Card(scene, parts, {0, 60});
    engine::RectTransform& line = ScreenTemplate::Element(scene, parts, "Card Line", {0, -270}, {960, 110});
    screen->cardText = &UiBuild::Label(line.gameObject(), DeckReward::kNewCard, EarnScreen::kCardTextFontSize, true, UiColors::kGold);

    engine::RectTransform& get = ScreenTemplate::Element(scene, parts, "Get Button", {0, -640}, {560, 180});
    // Taps reach the button only while the screen is shown.
    screen->getButton = &UiBuild::MakeButton(get.gameObject(), UiColors::kGreen, [screen] { screen->Input_OnClick(); }, false);
    UiBuild::StretchedLabel(scene, get, "GET", 84, UiColors::kInk);

    screen->canvas = parts.canvas;
    screen->background = parts.background;
    // Must follow the last Element or Card call, since an element made later would be missing from
    // the screen's list and stay at scale zero.
    screen->elementsToShowAndHide = parts.elements;
    return *screen;
}
