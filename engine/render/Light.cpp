/*
 * Lists a light in its scene's render world while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Of(scene()).Add(this); }
void Light::OnDisable() { RenderWorld::Of(scene()).Remove(this); }

}  // namespace engine
