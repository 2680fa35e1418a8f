#pragma once
// What the bot does while a tutorial overlay is up, read from the overlays as a player reads
// the screen: press the highlighted card once its highlight is armed and hold it, carry it on
// to the marked drop point once that shows (one gesture, as a player drags; a new press when
// the pointer was let go), tap the highlighted button; while an overlay fades, wait.
#include <optional>

#include "engine/Math.h"

namespace engine {
class Scene;
}

struct TutorialGesture {
    enum class Kind { Wait, Tap, Press, Drag } kind = Kind::Wait;
    engine::Vec2 from{0};  // the tap's or the press's point, or where the drag starts unless held already
    engine::Vec2 to{0};    // where the drag ends
};

// None when no tutorial overlay is up: the bot plays as usual.
std::optional<TutorialGesture> PlanTutorialGesture(engine::Scene& scene);
