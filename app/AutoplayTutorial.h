#pragma once
// What the bot does while a tutorial overlay is up, read from the overlays as a player reads
// the screen: tap the highlighted card once its highlight is armed, drag the first card onto
// the marked drop point, tap the highlighted button; while an overlay fades, wait.
#include <optional>

#include "engine/Math.h"

namespace engine {
class Scene;
}

struct TutorialGesture {
    enum class Kind { Wait, Tap, Drag } kind = Kind::Wait;
    engine::Vec2 from{0};  // the tap's point, or where the drag starts
    engine::Vec2 to{0};    // where the drag ends
};

// None when no tutorial overlay is up: the bot plays as usual.
std::optional<TutorialGesture> PlanTutorialGesture(engine::Scene& scene);
