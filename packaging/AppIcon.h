#pragma once
// The program's icon for the desktop's menu, drawn in code from the game's own pictures: the
// basic soldier of the card hand on a card, over the battlefield's green, with a coin. Drawn
// once at kMasterSize and averaged down, so the small sizes stay sharp rather than aliased.
#include <memory>

namespace engine {
class Texture2D;
}

namespace AppIcon {

inline constexpr int kMasterSize = 256;  // pixels
// A square picture of size x size pixels; size from 1 to kMasterSize.
std::unique_ptr<engine::Texture2D> Draw(int size);

}  // namespace AppIcon
