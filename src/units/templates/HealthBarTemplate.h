#pragma once
// The world health bar of units and bases: a quad drawn by the "HealthBar" shader, for bases with
// the value beside it on the scene's world text canvas. A soldier's bar carries no number: at
// phone size it would be a few pixels high, and a thousand numbers cost a canvas rebuild each
// frame; the outlined fill reads on its own. The bar's local scale sizes it; damage numbers take
// their size from it (scale 0.18 gives numbers of world size 1).
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class ProgressBar;

namespace HealthBarTemplate {

inline constexpr float kUnitBarScale = 0.18f;

enum class BarLabel { None, Number };

ProgressBar* Build(engine::Scene& scene, engine::Transform& parent, engine::Vec3 localPosition, float scale = kUnitBarScale,
                   BarLabel label = BarLabel::None);

}  // namespace HealthBarTemplate
