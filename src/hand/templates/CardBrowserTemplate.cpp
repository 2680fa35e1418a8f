/*
 * Assembles a card browser from elements the caller supplies and hands the finished parts to a
 * CardBrowser component on the host. Build registers the arrow sprites first, then creates the
 * component, so that the arrow callbacks and the stats columns have a browser to refer to. The
 * labels start empty; this code creates and connects the parts but fills in no card data.
 */
#include "hand/templates/CardBrowserTemplate.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "hand/CardBrowser.h"
#include "hand/OptionCard.h"
#include "hand/templates/OptionCardTemplate.h"

using engine::UiBuild;
using engine::Vec2;

namespace Internal::OptionCard {

namespace {

constexpr int kArrowPixels = 96;
constexpr float kArrowX = 430;           // canvas units either side of the centre
constexpr Vec2 kArrowSize{170, 220};
// These offsets and the element heights in Build and Stats must agree with the header's constants:
// the index's top is 350 + 90 / 2 = 395 (kAbove), the stats' bottom is -540 - 310 / 2 = -695, and
// together they span 1090 (kHeight).
constexpr float kIndexY = 350;
constexpr float kLevelY = -340;
constexpr float kStatsY = -540;
constexpr float kStatsFontSize = 34;

void DrawChevron(engine::Painter& p, bool pointsRight) {
    // The two shapes mirror each other about the middle of the 96-pixel sprite: 96 - 70 = 26 for
    // the tip and 96 - 30 = 66 for the back.
    float tip = pointsRight ? 70.0f : 26.0f, back = pointsRight ? 30.0f : 66.0f;
    p.Line({back, 84}, {tip, 48}, 16, engine::Color::White());
    p.Line({tip, 48}, {back, 12}, 16, engine::Color::White());
}

void AddArrows() {
    engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
    // The default atlas is shared, so a second browser finds the sprites already there and does
    // not add them again.
    if (!atlas.Find(CardBrowserTemplate::kArrowLeft))
        atlas.Add(CardBrowserTemplate::kArrowLeft, kArrowPixels, kArrowPixels, [](engine::Painter& p) { DrawChevron(p, false); });
    if (!atlas.Find(CardBrowserTemplate::kArrowRight))
        atlas.Add(CardBrowserTemplate::kArrowRight, kArrowPixels, kArrowPixels, [](engine::Painter& p) { DrawChevron(p, true); });
}

// The canvas group dims the arrow while it has nowhere to go.
engine::Button& Arrow(engine::Scene& scene, const CardBrowserTemplate::MakeElement& makeElement, const char* name, float x,
                      const char* sprite, engine::Color slate, engine::Color ink, std::function<void()> onClick) {
    engine::RectTransform& rect = makeElement(name, {x, 0}, kArrowSize);
    engine::Button& button = UiBuild::MakeButton(rect.gameObject(), slate, std::move(onClick));
    rect.gameObject().AddComponent<engine::CanvasGroup>();
    // The icon is a child of the button, smaller than it, and its panel is given false where the
    // stats panel is too.
    engine::RectTransform& icon = UiBuild::Place(scene, "Icon", rect, {0.5f, 0.5f}, Vec2(0), Vec2(110));
    UiBuild::Panel(icon.gameObject(), ink, false, sprite);
    return button;
}

// Three columns that share their lines: names, figures, and the next level's gain.
void Stats(engine::Scene& scene, const CardBrowserTemplate::Style& style, const CardBrowserTemplate::MakeElement& makeElement,
           CardBrowser& browser) {
    engine::RectTransform& panel = makeElement("Stats", {0, kStatsY}, {660, 310});
    UiBuild::Panel(panel.gameObject(), style.panel, false, "rounded");
    auto column = [&](const char* name, float x, float width, engine::Color color, engine::TextAlignment alignment) {
        engine::RectTransform& rect = UiBuild::Place(scene, name, panel, {0.5f, 0.5f}, {x, 0}, {width, 290});
        return &UiBuild::Label(rect.gameObject(), "", kStatsFontSize, true, color, alignment);
    };
    // The columns sit side by side inside the panel's 660 units: names from -300 to -30, values
    // from -20 to 160, changes from 170 to 310. Widening one means moving its neighbours. All use
    // one font size and height, which keeps their lines level.
    browser.statNamesText = column("Names", -165, 270, style.ink, engine::TextAlignment::Left);
    browser.statValuesText = column("Values", 70, 180, style.ink, engine::TextAlignment::Right);
    browser.statChangesText = column("Changes", 240, 140, style.gain, engine::TextAlignment::Left);
}

}  // namespace

CardBrowser& CardBrowserTemplate::Build(engine::Scene& scene, engine::GameObject& host, const Style& style,
                                        const MakeElement& makeElement) {
    // Must come before the Arrow calls, whose icons refer to these sprites by name.
    AddArrows();
    auto* browser = host.AddComponent<CardBrowser>();
    engine::RectTransform& index = makeElement("Card Index", {0, kIndexY}, {400, 90});
    browser->cardIndexText = &UiBuild::Label(index.gameObject(), "", 56, true, style.ink);
    // The holder is given the card's size after scaling, while the view inside keeps its authored
    // size and is scaled up to fill it.
    browser->optionCard = &EnlargedCard(scene, makeElement("Card", Vec2(0), OptionCardTemplate::kSize * kCardScale), kCardScale);
    browser->optionCard->SetCanRaycast(false);
    // Both arrow callbacks keep a bare pointer to the browser, so the buttons must not be clicked
    // after the host is gone.
    browser->previousButton = &Arrow(scene, makeElement, "Previous", -kArrowX, kArrowLeft, style.slate, style.ink,
                                     [browser] { browser->Previous(); });
    browser->nextButton = &Arrow(scene, makeElement, "Next", kArrowX, kArrowRight, style.slate, style.ink, [browser] { browser->Next(); });
    engine::RectTransform& level = makeElement("Card Level", {0, kLevelY}, {600, 100});
    browser->cardLevelText = &UiBuild::Label(level.gameObject(), "", 64, true, style.ink);
    Stats(scene, style, makeElement, *browser);
    return *browser;
}

OptionCard& CardBrowserTemplate::EnlargedCard(engine::Scene& scene, engine::RectTransform& holder, float scale) {
    engine::RectTransform& enlarged = UiBuild::Place(scene, "Enlarged", holder, {0.5f, 0.5f}, Vec2(0), OptionCardTemplate::kSize);
    enlarged.SetLocalScale(engine::Vec3(scale, scale, 1));
    engine::GameObject* view = OptionCardTemplate::Build(scene, &enlarged);
    // The result is dereferenced unchecked: OptionCardTemplate::Build has to return an object that
    // carries an OptionCard.
    return *view->GetComponent<OptionCard>();
}

}  // namespace Internal::OptionCard
