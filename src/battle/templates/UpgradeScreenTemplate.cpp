#include "battle/templates/UpgradeScreenTemplate.h"

#include <array>
#include <utility>

#include "battle/UpgradeScreen.h"
#include "battle/templates/ScreenTemplate.h"
#include "battle/templates/UiColors.h"
#include "data/Upgrader.h"
#include "engine/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0.05f, 0.08f, 0.15f, 1};
constexpr float kBackdropAlpha = 0.94f;
constexpr float kCardY = 330;  // canvas units above the centre
constexpr int kArrowPixels = 96;
constexpr float kStatsFontSize = 34;
constexpr engine::Color kStatsPanel{0.14f, 0.18f, 0.30f, 0.9f};
constexpr engine::Color kGain{0.45f, 0.90f, 0.45f, 1};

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
    UiBuild::MakeButton(button.gameObject(), UiColors::kSlate, std::move(onClick));
    engine::RectTransform& icon = UiBuild::Place(scene, "Icon", button, {0.5f, 0.5f}, Vec2(0), Vec2(110));
    UiBuild::Panel(icon.gameObject(), UiColors::kInk, false, sprite);
}

// Three columns that share their lines: names, figures, and the next level's gain in green.
void BuildStats(engine::Scene& scene, ScreenTemplate::Parts& parts, UpgradeScreen& screen) {
    engine::RectTransform& panel = ScreenTemplate::Element(scene, parts, "Stats", {0, -210}, {660, 310});
    UiBuild::Panel(panel.gameObject(), kStatsPanel, false, "rounded");
    auto column = [&](const char* name, float x, float width, engine::Color color, engine::TextAlignment alignment) {
        engine::RectTransform& rect = UiBuild::Place(scene, name, panel, {0.5f, 0.5f}, {x, 0}, {width, 290});
        return &UiBuild::Label(rect.gameObject(), "", kStatsFontSize, true, color, alignment);
    };
    screen.statNamesText = column("Names", -165, 270, UiColors::kInk, engine::TextAlignment::Left);
    screen.statValuesText = column("Values", 70, 180, UiColors::kInk, engine::TextAlignment::Right);
    screen.statChangesText = column("Changes", 240, 140, kGain, engine::TextAlignment::Left);
}

}  // namespace

UpgradeScreen& UpgradeScreenTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                            std::function<void()> onClose) {
    AddArrows();
    ScreenTemplate::Parts parts =
        ScreenTemplate::Root(scene, canvas, "Upgrade Screen", sortingOrder, kBackdrop, kBackdropAlpha);
    auto* screen = parts.root->AddComponent<UpgradeScreen>();
    parts.root->AddComponent<Upgrader>();

    engine::RectTransform& title = ScreenTemplate::Element(scene, parts, "Title", {0, 800}, {600, 130});
    UiBuild::Label(title.gameObject(), "UPGRADES", 96, true, UiColors::kGold);
    engine::RectTransform& index = ScreenTemplate::Element(scene, parts, "Card Index", {0, 680}, {400, 90});
    screen->cardIndexText = &UiBuild::Label(index.gameObject(), "", 56, true, UiColors::kInk);

    screen->optionCard = &ScreenTemplate::Card(scene, parts, {0, kCardY});
    ArrowButton(scene, parts, "Previous", -430, kArrowLeft, [screen] { screen->OnClick_Previous(); });
    ArrowButton(scene, parts, "Next", 430, kArrowRight, [screen] { screen->OnClick_Next(); });

    engine::RectTransform& level = ScreenTemplate::Element(scene, parts, "Card Level", {0, -10}, {600, 100});
    screen->cardLevelText = &UiBuild::Label(level.gameObject(), "", 64, true, UiColors::kInk);

    BuildStats(scene, parts, *screen);
    engine::RectTransform& note = ScreenTemplate::Element(scene, parts, "Next Battle Note", {0, -405}, {960, 60});
    screen->nextBattleText = &UiBuild::Label(note.gameObject(), "", 38, false, UiColors::kGold);

    engine::RectTransform& upgrade = ScreenTemplate::Element(scene, parts, "Upgrade Button", {0, -570}, {620, 200});
    screen->upgradeButtonImage = UiBuild::MakeButton(upgrade.gameObject(), UpgradeScreen::kAffordable, [screen] { screen->OnUpgrade(); })
                                     .gameObject().GetComponent<engine::Image>();
    screen->upgradeText = &UiBuild::StretchedLabel(scene, upgrade, "", 64, UiColors::kInk);

    // Taps reach the close button only while the screen is shown.
    engine::RectTransform& close = ScreenTemplate::Element(scene, parts, "Close Button", {0, -810}, {420, 120});
    screen->closeButton = &UiBuild::MakeButton(close.gameObject(), UiColors::kSlate, std::move(onClose), false);
    UiBuild::StretchedLabel(scene, close, "CLOSE", 60, UiColors::kInk);

    screen->canvas = parts.canvas;
    screen->background = parts.background;
    screen->elementsToShowAndHide = parts.elements;
    return *screen;
}
