#pragma once
// The two bases: a bunker with a tower and a flag in its side's colour, a large health bar and
// four aim points around its walls. A base is a scene object of the battlefield, built once and
// re-armed for every level; its skin is part of it (the building keeps its authored colours).
#include "engine/Math.h"
#include "engine/Scene.h"

class Building;

namespace BaseTemplates {

inline constexpr float kFootprint = 2.4f;  // world units across, at scale 1: what agents walk around

Building* Build(engine::Scene& scene, engine::Transform* parent, const char* name, engine::Vec3 position, engine::Vec3 forward,
                engine::Color sideColor);

}  // namespace BaseTemplates
