/*
 * Fills a shelf left to right and opens the next above its tallest padded rectangle.
 */
#include "engine/ui/AtlasPacker.h"

#include <algorithm>

namespace engine {

std::optional<PixelRect> AtlasPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0) return PixelRect{0, 0, 0, 0};
    if (w + 2 * padding_ > width_) return std::nullopt;
    // At width 64 and padding 2, rectangles 20 wide take 24 each: the third would end at 72, so it
    // starts a new shelf.
    if (cursorX_ + w + 2 * padding_ > width_) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + h + 2 * padding_ > height_) return std::nullopt;
    PixelRect r{cursorX_ + padding_, shelfY_ + padding_, w, h};
    cursorX_ += w + 2 * padding_;
    shelfHeight_ = std::max(shelfHeight_, h + 2 * padding_);
    return r;
}

}  // namespace engine
