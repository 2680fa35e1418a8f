/*
 * Makes a mask texture and sets it on a material, and later undoes both; the caller owns the
 * texture and the material is given a plain pointer, so Forget belongs before the texture's
 * destruction.
 */
#include "tutorial/MaskTexture.h"

#include "engine/Screen.h"
#include "engine/render/Material.h"

namespace Internal::Visuals::Tutorial::MaskTexture {

std::unique_ptr<engine::RenderTexture> Make(engine::Material& material, const std::string& key, float share,
                                            engine::RenderTextureFormat format) {
    // Fractions of a pixel are cut off: a share of 0.25 on a 1080 by 1920 screen gives 270 by 480.
    auto texture = std::make_unique<engine::RenderTexture>(static_cast<int>(share * static_cast<float>(engine::Screen::width)),
                                                           static_cast<int>(share * static_cast<float>(engine::Screen::height)),
                                                           0, format);
    material.SetTexture(key, texture.get());
    return texture;
}

void Forget(engine::Material* material, const std::string& key, engine::RenderTexture* texture) {
    if (!texture) return;
    if (material && material->GetTexture(key) == texture) material->properties.Remove(key);
    texture->Release();
}

}  // namespace Internal::Visuals::Tutorial::MaskTexture
