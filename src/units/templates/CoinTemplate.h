#pragma once
// The coin: a gold disc with a rigid body and a box collider, so it is thrown by physics and
// comes to rest on the ground. Its flat shape comes from the scale that Ignite gives it.
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace CoinTemplate {

engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);

}  // namespace CoinTemplate
