#pragma once
// Fits the card area to the window. A portrait window shows the hand as authored: the area
// spans the canvas and the hand its width less a margin. A wider window (landscape) gets the
// hand across its whole width, and the area scaled up so that the cards are drawn at no fewer
// pixels per UI unit than minPixelsPerUnit (the 540 x 960 phone's), as far as maxHeightShare of
// the window's height and a hand no narrower than the portrait one allow. Refitted whenever the
// canvas changes size or scale; the cards then slide to their new slots.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Internal::OptionCard {

class DeckManager;

struct HandFitRule {
    struct Fit {
        float scale = 1;          // of the card area, over the canvas's own
        float areaWidth = 0;      // UI units of the area before that scale: it then spans the canvas
        float handWidth = 0;      // UI units
        float pixelsPerUnit = 1;  // of the cards on screen
    };

    float portraitWidth = 1080;     // UI units: the canvas width the layout is authored for
    float margin = 40;              // UI units of the area beside the hand, both sides together
    float areaHeight = 440;         // UI units
    float minPixelsPerUnit = 0.5f;  // the cards' smallest scale where the window leaves room
    float maxHeightShare = 0.32f;   // of the window's height the scaled area may take

    // canvasPixels: the canvas's size in pixels; canvasScale: its pixels per UI unit.
    Fit For(engine::Vec2 canvasPixels, float canvasScale) const;
};

class HandFit : public engine::Component {
public:
    // Scene wiring.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* area = nullptr;  // stretched across the canvas, pivot at its bottom centre
    engine::RectTransform* hand = nullptr;
    DeckManager* deck = nullptr;
    HandFitRule rule;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    engine::Vec2 CanvasSize() const;  // UI units

    engine::Vec2 appliedSize_{0};
    float appliedScale_ = 0;
    bool layoutDue_ = false;  // a refit waits for the picked card to be let go
};

}  // namespace Internal::OptionCard
