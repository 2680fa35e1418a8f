#pragma once
// The obstacles' looks: grey rocks, stacked wooden crates, a low wall of sandbags. Each model
// fills its obstacle's footprint box, standing on the ground at the obstacle's centre.
#include "battle/BattleLayout.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace ObstacleModels {

engine::GameObject* Build(engine::Scene& scene, engine::Transform& parent, const BattleObstacle& obstacle);

}  // namespace ObstacleModels
