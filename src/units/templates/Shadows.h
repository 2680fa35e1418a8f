#pragma once
// Soft round shadows on the ground: a flat quad under an object's origin that every shadow of
// the battle shares with one material, so all of them draw in one call. Drawn after the opaque
// models (their feet stay on top) and just under the placement tint.
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Shadows {

// diameter: world units across, at the parent's scale 1.
void Add(engine::Scene& scene, engine::Transform& parent, float diameter);

}  // namespace Shadows
