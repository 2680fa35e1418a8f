#pragma once
// The pictures of the tutorial, drawn in code into the default sprite atlas on first use:
// "tutorial_hand", a hand pointing up with its index finger (the fingertip at kHandTip in
// sprite pixels), and "tutorial_ring", the thin ring of the tap burst.
#include "engine/Math.h"

namespace engine {
struct Sprite;
}

namespace Internal::Visuals::Tutorial {

class TutorialArt {
public:
    static constexpr int kHandWidth = 120;
    static constexpr int kHandHeight = 150;
    static constexpr engine::Vec2 kHandTip{56, 146};  // sprite pixels from the lower-left corner

    TutorialArt() = delete;

    static const engine::Sprite& Hand();
    static const engine::Sprite& Ring();
};

}  // namespace Internal::Visuals::Tutorial
