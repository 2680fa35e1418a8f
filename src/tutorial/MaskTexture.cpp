/*
 * Takes a highlighter's mask off its material, then releases it; a null texture does nothing.
 */
#include "tutorial/MaskTexture.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Internal::Visuals::Tutorial::MaskTexture {

void Forget(engine::Material* material, const std::string& key, engine::RenderTexture* texture) {
    if (!texture) return;
    // Another highlighter may have put its own texture under this key; that one stays.
    if (material && material->GetTexture(key) == texture) material->properties.Remove(key);
    texture->Release();
}

}  // namespace Internal::Visuals::Tutorial::MaskTexture
