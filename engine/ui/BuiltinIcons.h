#pragma once
// The pictures every atlas made by SpriteAtlas::Default starts with.
namespace engine {

class SpriteAtlas;

void AddBuiltinIcons(SpriteAtlas& atlas);

}  // namespace engine
