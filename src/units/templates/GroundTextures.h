#pragma once
// Textures of the battlefield drawn in code, each made once and shared: the grass (bands of
// mown grass, patches and speckles around white, so the authored ground colour still sets the
// hue) and the soft round shadow laid under soldiers and bases. The grass is the same on every
// run: its noise is a hash of the pixel, never the battle's random generator.
#include "engine/render/Texture.h"

namespace GroundTextures {

const engine::Texture2D& Grass();
const engine::Texture2D& Shadow();

}  // namespace GroundTextures
