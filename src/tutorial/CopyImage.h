#pragma once
// The copy of a highlighted UI image that a mask camera draws: it takes the image's picture,
// pose and on-screen size, so the hole in the dimming lines up with the image itself.
namespace engine {
class Image;
}

namespace Internal::Visuals::Tutorial::CopyImage {

// canvasScale: the uniform scale of the copy's canvas, which turns world sizes into its units.
void Follow(engine::Image& copy, const engine::Image& image, float canvasScale);

}  // namespace Internal::Visuals::Tutorial::CopyImage
