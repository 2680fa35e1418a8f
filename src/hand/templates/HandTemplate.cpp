/*
 * Builds the card area, its pointer watcher, the hand with its deck and card pool, and the HandFit
 * that resizes them, all wired to one canvas. Rule and SetUpScaler hold the layout's settings in
 * one place, so NarrowestFace can work out the same fit and card slots for any window size without
 * building a scene.
 */
#include "hand/templates/HandTemplate.h"

#include <memory>
#include <vector>

#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/DeckManager.h"
#include "hand/HandFit.h"
#include "hand/HandLayout.h"
#include "hand/ScreenRaycast.h"
#include "hand/templates/OptionCardTemplate.h"

using engine::RectTransform;
using engine::Vec2;

namespace Internal::OptionCard {

namespace {

// The portrait layout's sizes; the smallest card text is that of a 540 x 960 window.
HandFitRule Rule() {
    HandFitRule rule;
    rule.portraitWidth = HandTemplate::kCanvasReference.x;
    // 1080 - 1040 = 40 units, so in a portrait window HandFit arrives at the hand's authored width
    // again.
    rule.margin = HandTemplate::kCanvasReference.x - HandTemplate::kHandSize.x;
    rule.areaHeight = HandTemplate::kCardAreaHeight;
    rule.minPixelsPerUnit = 540 / HandTemplate::kCanvasReference.x;
    return rule;
}

}  // namespace

HandParts HandTemplate::Build(engine::Scene& scene, engine::Canvas& canvas, int preload) {
    engine::GameObject* area = scene.Create<RectTransform>("Card Area", &canvas.transform());
    auto& areaRect = static_cast<RectTransform&>(area->transform());
    // Anchored to the whole bottom edge, so a width delta of 0 means exactly the canvas's width
    // while the height delta is the full height. HandFit computes its width delta on this basis.
    areaRect.SetAnchors(Vec2(0), Vec2(1, 0));
    areaRect.SetPivot(Vec2(0.5f, 0));
    areaRect.SetSizeDelta(Vec2(0, kCardAreaHeight));
    areaRect.SetAnchoredPosition(Vec2(0));
    auto* strip = area->AddComponent<engine::Image>();
    strip->SetSprite(engine::SpriteAtlas::Default().Find("white"));
    strip->SetColor(engine::Color(0.05f, 0.07f, 0.12f, 0.35f));
    // The strip is only a backdrop: it must not catch pointer events meant for what lies behind
    // it.
    strip->SetRaycastTarget(false);

    auto* watcher = area->AddComponent<Internal::Raycast::ScreenRaycast>();
    watcher->canvas = &canvas;
    watcher->actionArea = &areaRect;

    engine::GameObject* hand = scene.Create<RectTransform>("Hand", &areaRect);
    auto& handRect = static_cast<RectTransform&>(hand->transform());
    handRect.SetSizeDelta(kHandSize);
    handRect.SetAnchoredPosition(Vec2(0));
    auto* deck = hand->AddComponent<DeckManager>();
    deck->canvas = &canvas;
    deck->handRect = &handRect;
    deck->maxSpacing = kMaxSpacing;
    deck->pool = std::make_unique<engine::ObjectPool>(scene, &OptionCardTemplate::Build, "Option Card", preload);

    // HandFit does nothing while its canvas is null, so it can be added first and wired
    // afterwards.
    auto* fit = area->AddComponent<HandFit>();
    fit->canvas = &canvas;
    fit->area = &areaRect;
    fit->hand = &handRect;
    fit->deck = deck;
    fit->rule = Rule();
    return {deck, watcher};
}

void HandTemplate::SetUpScaler(engine::CanvasScaler& scaler) {
    scaler.referenceResolution = kCanvasReference;
    // A wide window shows the whole portrait layout rather than cropping its bottom strip.
    scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
}

// Follows the same steps as the live hand: canvas scale, fit, slots, then UI units to pixels. A
// 1080 x 1920 window gives scale 1, an area 1080 wide and a hand 1040 wide, so there units equal
// pixels. Zero cards make HandLayout::Of throw.
float HandTemplate::NarrowestFace(int cards, engine::Vec2 window) {
    engine::CanvasScaler scaler;
    SetUpScaler(scaler);
    const HandFitRule::Fit fit = Rule().For(window, scaler.ScaleFor(window));
    const std::vector<float> widths(static_cast<std::size_t>(cards), OptionCardTemplate::kSize.x);
    const HandLayout layout = HandLayout::Of(widths, fit.handWidth, kMaxSpacing);
    return layout.NarrowestVisible(widths, fit.areaWidth / 2) * fit.pixelsPerUnit;
}

}  // namespace Internal::OptionCard
