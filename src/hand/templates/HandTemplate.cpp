/*
 * Assembles the bottom of the screen as a small tree: the strip with its pointer watcher under the
 * canvas, and the hand with its deck under the strip. The deck receives the canvas, its own
 * rectangle and a card pool that builds through OptionCardTemplate, and the caller gets the deck
 * and the watcher back to wire them up.
 */
#include "hand/templates/HandTemplate.h"

#include <memory>

#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/DeckManager.h"
#include "hand/ScreenRaycast.h"
#include "hand/templates/OptionCardTemplate.h"

using engine::RectTransform;
using engine::Vec2;

namespace Internal::OptionCard {

HandParts HandTemplate::Build(engine::Scene& scene, engine::Canvas& canvas, int preload) {
    engine::GameObject* area = scene.Create<RectTransform>("Card Area", &canvas.transform());
    auto& areaRect = static_cast<RectTransform&>(area->transform());
    areaRect.SetAnchors(Vec2(0), Vec2(1, 0));
    areaRect.SetPivot(Vec2(0.5f, 0));
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full parent
    // width, while the height is absolute.
    areaRect.SetSizeDelta(Vec2(0, kCardAreaHeight));
    areaRect.SetAnchoredPosition(Vec2(0));
    auto* strip = area->AddComponent<engine::Image>();
    strip->SetSprite(engine::SpriteAtlas::Default().Find("white"));
    strip->SetColor(engine::Color(0.05f, 0.07f, 0.12f, 0.35f));
    // The strip is only a backdrop; as a raycast target it would catch pointer events itself.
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
    // The deck owns the pool.
    deck->pool = std::make_unique<engine::ObjectPool>(scene, &OptionCardTemplate::Build, "Option Card", preload);
    return {deck, watcher};
}

}  // namespace Internal::OptionCard
