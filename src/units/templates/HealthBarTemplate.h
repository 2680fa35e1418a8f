#pragma once
// The world health bar of units and bases: a quad drawn by the "HealthBar" shader with the value
// beside it on the scene's world text canvas. The bar's local scale sizes it; damage numbers take
// their size from it (scale 0.18 gives numbers of world size 1).
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class ProgressBar;

namespace HealthBarTemplate {

inline constexpr float kUnitBarScale = 0.18f;

ProgressBar* Build(engine::Scene& scene, engine::Transform& parent, engine::Vec3 localPosition, float scale = kUnitBarScale);

}  // namespace HealthBarTemplate
