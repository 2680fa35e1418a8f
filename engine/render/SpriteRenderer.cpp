/*
 * Derives the quad's size: 200 x 100 pixels at 100 per unit give 2 x 1.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return Vec2(0);
    return Vec2(sprite->rect.width, sprite->rect.height) / sprite->pixelsPerUnit;
}

}  // namespace engine
