#pragma once
// A highlighter's mask texture on the shared dimming material. Forgetting it takes the texture
// off the material (only if it is still this highlighter's) before releasing it, so the shared
// material never points at a freed texture, whether the highlighter closed or went with its scene.
#include <string>

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace Internal::Visuals::Tutorial::MaskTexture {

void Forget(engine::Material* material, const std::string& key, engine::RenderTexture* texture);

}  // namespace Internal::Visuals::Tutorial::MaskTexture
