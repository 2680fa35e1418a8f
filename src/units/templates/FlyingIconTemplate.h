#pragma once
// The icon that flies to a counter: a UI text that shows an inline sprite tag.
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace FlyingIconTemplate {

engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);

}  // namespace FlyingIconTemplate
