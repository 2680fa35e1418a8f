#pragma once
// Soft round shadows on the ground: a flat quad under an object's origin, drawn by a renderer on
// that object itself (no object of its own, so a battle of thousands moves no extra transforms).
// Every shadow shares one material and one mesh per size, so all of them draw in a call or a
// few. Drawn after the opaque models (their feet stay on top) and just under the placement tint.
#include "engine/GameObject.h"

namespace Shadows {

// diameter: world units across, at the owner's scale 1. The owner must have no renderer yet.
void Add(engine::GameObject& owner, float diameter);

}  // namespace Shadows
