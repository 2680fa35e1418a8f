#pragma once
// Draws a sprite as a world quad centred on its object, sprite pixels / pixelsPerUnit wide,
// facing -Z. Colour writes on sprite renderers go to the whole-renderer block (no slots).
// Without a material it draws with a shared alpha-blended "Unlit".
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}
    const Sprite* sprite = nullptr;
    Color color = Color::White();  // multiplies the sprite's pixels
    bool flipX = false;
    bool flipY = false;

    // World size of the quad before the transform's scale (zero without a sprite).
    Vec2 size() const;
};

}  // namespace engine
