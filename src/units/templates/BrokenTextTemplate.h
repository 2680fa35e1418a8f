#pragma once
// The damage number "Broken Text": the two halves of the number, the left one pivoted on its
// right edge and the right one on its left edge, so the halves meet in the middle. It draws on
// the world canvas of the pool it is spawned under. At scale 1 the digits are about half a
// world unit high.
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace BrokenTextTemplate {

inline constexpr const char* kPath = "Broken Text";

engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);

}  // namespace BrokenTextTemplate
