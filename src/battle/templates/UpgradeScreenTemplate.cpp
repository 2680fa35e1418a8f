#include "battle/templates/UpgradeScreenTemplate.h"

#include <array>
#include <utility>

#include "battle/UpgradeScreen.h"
#include "battle/Upgrader.h"
#include "battle/templates/ScreenTemplate.h"
#include "battle/templates/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0.05f, 0.08f, 0.15f, 1};
constexpr float kBackdropAlpha = 0.94f;
constexpr float kCardY = 60;  // canvas units above the centre
constexpr int kArrowPixels = 96;

void DrawChevron(engine::Painter& p, bool pointsRight) {
    float tip = pointsRight ? 70.0f : 26.0f, back = pointsRight ? 30.0f : 66.0f;
    p.Line({back, 84}, {tip, 48}, 16, engine::Color::White());
    p.Line({tip, 48}, {back, 12}, 16, engine::Color::White());
}

void AddArrows() {
    engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
    if (!atlas.Find(UpgradeScreenTemplate::kArrowLeft))
        atlas.Add(UpgradeScreenTemplate::kArrowLeft, kArrowPixels, kArrowPixels, [](engine::Painter& p) { DrawChevron(p, false); });
    if (!atlas.Find(UpgradeScreenTemplate::kArrowRight))
        atlas.Add(UpgradeScreenTemplate::kArrowRight, kArrowPixels, kArrowPixels, [](engine::Painter& p) { DrawChevron(p, true); });
}

void ArrowButton(engine::Scene& scene, ScreenTemplate::Parts& parts, const char* name, float x, const char* sprite,
                 std::function<void()> onClick) {
    engine::RectTransform& button = ScreenTemplate::Element(scene, parts, name, {x, kCardY}, {170, 220});
    UiBuild::MakeButton(button.gameObject(), UiBuild::kSlate, std::move(onClick));
    engine::RectTransform& icon = UiBuild::Place(scene, "Icon", button, {0.5f, 0.5f}, Vec2(0), Vec2(110));
    UiBuild::Panel(icon.gameObject(), UiBuild::kInk, false, sprite);
}

}  // namespace

UpgradeScreen& UpgradeScreenTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                            std::function<void()> onClose) {
    AddArrows();
    ScreenTemplate::Parts parts =
        ScreenTemplate::Root(scene, canvas, "Upgrade Screen", sortingOrder, kBackdrop, kBackdropAlpha);
    auto* screen = parts.root->AddComponent<UpgradeScreen>();
    parts.root->AddComponent<Upgrader>();

    engine::RectTransform& title = ScreenTemplate::Element(scene, parts, "Title", {0, 700}, {600, 130});
    UiBuild::Label(title.gameObject(), "UPGRADES", 96, true, UiBuild::kGold);
    engine::RectTransform& index = ScreenTemplate::Element(scene, parts, "Card Index", {0, 480}, {400, 90});
    screen->cardIndexText = &UiBuild::Label(index.gameObject(), "", 64, true, UiBuild::kInk);

    screen->optionCard = &ScreenTemplate::Card(scene, parts, {0, kCardY});
    ArrowButton(scene, parts, "Previous", -430, kArrowLeft, [screen] { screen->OnClick_Previous(); });
    ArrowButton(scene, parts, "Next", 430, kArrowRight, [screen] { screen->OnClick_Next(); });

    engine::RectTransform& level = ScreenTemplate::Element(scene, parts, "Card Level", {0, -300}, {600, 100});
    screen->cardLevelText = &UiBuild::Label(level.gameObject(), "", 72, true, UiBuild::kInk);

    engine::RectTransform& upgrade = ScreenTemplate::Element(scene, parts, "Upgrade Button", {0, -530}, {620, 240});
    UiBuild::MakeButton(upgrade.gameObject(), UiBuild::kOrange, [screen] { screen->OnUpgrade(); });
    screen->upgradeText = &UiBuild::StretchedLabel(scene, upgrade, "", 68, UiBuild::kInk);

    // Taps reach the close button only while the screen is shown.
    engine::RectTransform& close = ScreenTemplate::Element(scene, parts, "Close Button", {0, -790}, {420, 130});
    screen->closeButton = &UiBuild::MakeButton(close.gameObject(), UiBuild::kSlate, std::move(onClose), false);
    UiBuild::StretchedLabel(scene, close, "CLOSE", 60, UiBuild::kInk);

    screen->canvas = parts.canvas;
    screen->background = parts.background;
    screen->elementsToShowAndHide = parts.elements;
    return *screen;
}
