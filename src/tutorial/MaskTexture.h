#pragma once
// A highlighter's mask texture on a dimming material. It is a share of the screen's size, made
// once per highlighter. Forgetting it takes the texture off the material (only if it is still
// this highlighter's) before releasing it, so a shared material never points at a freed
// texture, whether the highlighter closed or went with its scene.
#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"

namespace engine {
class Material;
}  // namespace engine

namespace Internal::Visuals::Tutorial::MaskTexture {

// share: of the screen's width and height.
std::unique_ptr<engine::RenderTexture> Make(engine::Material& material, const std::string& key, float share,
                                            engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32);
void Forget(engine::Material* material, const std::string& key, engine::RenderTexture* texture);

}  // namespace Internal::Visuals::Tutorial::MaskTexture
