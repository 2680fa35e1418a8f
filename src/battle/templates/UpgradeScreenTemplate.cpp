/*
 * Builds the upgrade screen on the root from ScreenTemplate and connects its buttons to their
 * handlers. The card browser makes its own pieces through a callback given here, so they join the
 * same element list as the title, note and buttons. The texts for price and note start empty and
 * are filled by UpgradeScreen.
 */
#include "battle/templates/UpgradeScreenTemplate.h"

#include <utility>

#include "battle/UpgradeScreen.h"
#include "battle/templates/ScreenTemplate.h"
#include "battle/templates/UiColors.h"
#include "data/Upgrader.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "hand/templates/CardBrowserTemplate.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0.05f, 0.08f, 0.15f, 1};
constexpr float kBackdropAlpha = 0.94f;
constexpr float kCardY = 330;  // canvas units above the centre
constexpr engine::Color kStatsPanel{0.14f, 0.18f, 0.30f, 0.9f};
constexpr engine::Color kGain{0.45f, 0.90f, 0.45f, 1};

}  // namespace

UpgradeScreen& UpgradeScreenTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                            std::function<void()> onClose) {
    ScreenTemplate::Parts parts =
        ScreenTemplate::Root(scene, canvas, "Upgrade Screen", sortingOrder, kBackdrop, kBackdropAlpha);
    auto* screen = parts.root->AddComponent<UpgradeScreen>();
    parts.root->AddComponent<Upgrader>();

    engine::RectTransform& title = ScreenTemplate::Element(scene, parts, "Title", {0, 800}, {600, 130});
    UiBuild::Label(title.gameObject(), "UPGRADES", 96, true, UiColors::kGold);
    // The callback captures scene and parts by reference, so it may be used only during this call.
    // It lifts each browser position by kCardY: (0, 0) becomes (0, 330) on the screen.
    screen->browser = &Internal::OptionCard::CardBrowserTemplate::Build(
        scene, *parts.root, {UiColors::kInk, UiColors::kSlate, kGain, kStatsPanel},
        [&](const std::string& name, Vec2 position, Vec2 size) -> engine::RectTransform& {
            return ScreenTemplate::Element(scene, parts, name, position + Vec2(0, kCardY), size);
        });
    engine::RectTransform& note = ScreenTemplate::Element(scene, parts, "Next Battle Note", {0, -405}, {960, 60});
    screen->nextBattleText = &UiBuild::Label(note.gameObject(), "", 38, false, UiColors::kGold);

    engine::RectTransform& upgrade = ScreenTemplate::Element(scene, parts, "Upgrade Button", {0, -570}, {620, 200});
    // The image is taken from the button's own object, so DisplayAvailability recolours the button
    // itself. The starting colour lasts until that first runs.
    screen->upgradeButtonImage = UiBuild::MakeButton(upgrade.gameObject(), UpgradeScreen::kAffordable, [screen] { screen->OnUpgrade(); })
                                     .gameObject().GetComponent<engine::Image>();
    screen->upgradeText = &UiBuild::StretchedLabel(scene, upgrade, "", 64, UiColors::kInk);

    // Taps reach the close button only while the screen is shown.
    engine::RectTransform& close = ScreenTemplate::Element(scene, parts, "Close Button", {0, -810}, {420, 120});
    // Built not catching the pointer; UpgradeScreen::Show switches that on and off. The handler is
    // the caller's onClose, not a method of this screen.
    screen->closeButton = &UiBuild::MakeButton(close.gameObject(), UiColors::kSlate, std::move(onClose), false);
    UiBuild::StretchedLabel(scene, close, "CLOSE", 60, UiColors::kInk);

    screen->canvas = parts.canvas;
    screen->background = parts.background;
    // The list is complete only now, after the browser and both buttons have added their elements.
    screen->elementsToShowAndHide = parts.elements;
    return *screen;
}
