#pragma once
// The card area and the hand at the bottom of a portrait 1080 x 1920 canvas: a full-width strip
// 440 units high, watched by a ScreenRaycast, with the 1,040-unit-wide hand centred in it; in a
// wider window HandFit widens and scales them. The
// ScreenRaycast is made here, before any placement controller, so that a touch on the field is
// seen leaving the card area in the same frame as it goes down.
#include "engine/Math.h"

namespace engine {
class Canvas;
class CanvasScaler;
class Scene;
}  // namespace engine

namespace Internal::Raycast {
class ScreenRaycast;
}

namespace Internal::OptionCard {

class DeckManager;

struct HandParts {
    DeckManager* deckManager = nullptr;
    Internal::Raycast::ScreenRaycast* cardArea = nullptr;
};

struct HandTemplate {
    static constexpr engine::Vec2 kCanvasReference{1080, 1920};  // pixels of the portrait layout
    static constexpr float kCardAreaHeight = 440;                // UI units
    static constexpr engine::Vec2 kHandSize{1040, 320};          // UI units, in a portrait window
    // UI units between cards at most: more than any portrait hand of three or more has, so only a
    // wide hand is held together by it.
    static constexpr float kMaxSpacing = 80;

    // The hand's canvas scales like this.
    static void SetUpScaler(engine::CanvasScaler& scaler);
    // preload: card copies made at once, so a battle makes none.
    static HandParts Build(engine::Scene& scene, engine::Canvas& canvas, int preload = 6);
    // In pixels, the narrowest strip of a card face that no other card covers and the window
    // does not cut, for a hand of this many cards (at least one) in a window of this many pixels.
    static float NarrowestFace(int cards, engine::Vec2 window);
};

}  // namespace Internal::OptionCard
