#pragma once
// Places rectangles into a square texture on shelves (rows), left to right, bottom to top,
// with a gap between them so bilinear filtering never bleeds one into another.
#include <optional>

#include "engine/ui/Painter.h"

namespace engine {

class AtlasPacker {
public:
    AtlasPacker(int width, int height, int padding = 2) : width_(width), height_(height), padding_(padding) {}

    // The place for a w x h rectangle, or none when the texture is full.
    std::optional<PixelRect> Place(int w, int h);

private:
    int width_, height_, padding_;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace engine
