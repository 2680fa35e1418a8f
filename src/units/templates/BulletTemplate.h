#pragma once
// The bullet: a short glowing tracer along its forward.
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace BulletTemplate {

engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);

}  // namespace BulletTemplate
