/*
 * Turns the canvas's current size and scale into one scale and two widths. HandFitRule::For is
 * pure arithmetic, Apply feeds it pixels and writes the result to the two rectangles, and Update
 * polls for a change, refits, then asks the deck for new slots.
 */
#include "hand/HandFit.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hand/DeckManager.h"

namespace Internal::OptionCard {

HandFitRule::Fit HandFitRule::For(engine::Vec2 canvasPixels, float canvasScale) const {
    float wanted = std::min(minPixelsPerUnit, canvasPixels.x / portraitWidth);
    // In a 960 x 540 window at canvas scale 0.28125, 0.5 is wanted but the height allows only 0.32
    // * 540 / 440 = 0.393, so the area is scaled by about 1.4 and is 2444 units wide.
    if (areaHeight > 0) wanted = std::min(wanted, maxHeightShare * canvasPixels.y / areaHeight);
    Fit fit;
    // The canvas's own scale is the floor, so the area is enlarged or left alone, never shrunk.
    fit.pixelsPerUnit = std::max(canvasScale, wanted);
    fit.scale = fit.pixelsPerUnit / canvasScale;
    fit.areaWidth = canvasPixels.x / fit.pixelsPerUnit;
    fit.handWidth = fit.areaWidth - margin;
    return fit;
}

void HandFit::Awake() { Apply(); }

void HandFit::Update() {
    if (!canvas) return;
    if (CanvasSize() != appliedSize_ || canvas->scaleFactor() != appliedScale_) {
        Apply();
        layoutDue_ = true;
    }
    // A false from Relayout keeps the flag set, and the request is repeated next frame.
    if (layoutDue_ && deck) layoutDue_ = !deck->Relayout();
}

engine::Vec2 HandFit::CanvasSize() const {
    const engine::Rect r = canvas->rectTransform().rect();
    return {r.width, r.height};
}

void HandFit::Apply() {
    if (!canvas || !area || !hand) return;
    appliedSize_ = CanvasSize();
    appliedScale_ = canvas->scaleFactor();
    if (appliedSize_.x <= 0 || appliedSize_.y <= 0) return;
    const HandFitRule::Fit fit = rule.For(appliedSize_ * appliedScale_, appliedScale_);
    // The area is stretched across the canvas: its size delta is what it lacks or has over that.
    area->SetSizeDelta(engine::Vec2(fit.areaWidth - appliedSize_.x, area->sizeDelta().y));
    area->SetLocalScale(engine::Vec3(fit.scale, fit.scale, 1));
    hand->SetSizeDelta(engine::Vec2(fit.handWidth, hand->sizeDelta().y));
}

}  // namespace Internal::OptionCard
