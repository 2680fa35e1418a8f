#pragma once
// The card area and the hand at the bottom of a portrait 1080 x 1920 canvas: a full-width strip
// 440 units high, watched by a ScreenRaycast, with the 1,040-unit-wide hand centred in it. The
// ScreenRaycast is made here, before any placement controller, so that a touch on the field is
// seen leaving the card area in the same frame as it goes down.
#include "engine/Math.h"

namespace engine {
class Canvas;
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
    static constexpr float kCardAreaHeight = 440;      // UI units
    static constexpr engine::Vec2 kHandSize{1040, 320};  // UI units

    // preload: card copies made at once, so a battle makes none.
    static HandParts Build(engine::Scene& scene, engine::Canvas& canvas, int preload = 6);
};

}  // namespace Internal::OptionCard
