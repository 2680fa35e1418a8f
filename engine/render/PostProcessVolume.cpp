/*
 * Lists the volume in its scene's RenderWorld on enable and takes it out on disable.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void PostProcessVolume::OnEnable() { RenderWorld::Of(scene()).Add(this); }
void PostProcessVolume::OnDisable() { RenderWorld::Of(scene()).Remove(this); }

}  // namespace engine
