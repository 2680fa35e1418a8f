/*
 * Covers the end of a render target's life and its way back to memory, where the pixels go through
 * a Texture2D and on to Png::Write.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Png.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), depthBits_(depthBits), format_(format) {}

RenderTexture::~RenderTexture() {
    // The static pointer would otherwise dangle once this target is gone.
    if (active == this) active = nullptr;
}

void RenderTexture::Release() {
    created_ = false;
    if (Graphics::device) Graphics::device->Forget(*this);
}

std::unique_ptr<Texture2D> RenderTexture::ToTexture2D() {
    auto out = std::make_unique<Texture2D>(width_, height_);
    // Cleared first, because without a device nothing overwrites these pixels.
    for (Color32& c : out->pixels()) c = Color32{0, 0, 0, 0};
    active = this;
    if (Graphics::device) Graphics::device->ReadPixels(*this, 0, 0, width_, height_, *out, 0, 0);
    out->Apply();
    return out;
}

bool RenderTexture::WriteToFile(const std::string& path) { return Png::Write(*ToTexture2D(), path); }

}  // namespace engine
