#pragma once
// A named picture: a rectangle of pixels in a texture (an atlas), with nine-slice borders.
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    Rect rect;                 // pixels in the texture, origin bottom-left
    Vec4 border{0};            // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 100;
};

}  // namespace engine
