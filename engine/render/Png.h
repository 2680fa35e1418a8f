#pragma once
// PNG encoding of readable textures (rows written top first, as PNG wants).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

namespace Png {

std::vector<std::uint8_t> Encode(const Texture2D& texture);
// Replaces the file. False when it cannot be written (the reason is logged with the path).
bool Write(const Texture2D& texture, const std::string& path);

}  // namespace Png
}  // namespace engine
