#pragma once
// A texture that cameras render into. Its GPU storage is made on first use and freed by
// Release (made again when used again); without a graphics device nothing is stored and
// reading it back gives transparent black.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, R8, ARGBHalf };

class RenderTexture : public Texture {
public:
    // depthBits: 0 for none (drawing then has no depth test), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int depth() const { return depthBits_; }
    RenderTextureFormat format() const { return format_; }

    bool IsCreated() const { return created_; }
    void Create() { created_ = true; }
    void Release();

    // The render target that ReadPixels reads from.
    static inline RenderTexture* active = nullptr;

    // A readable 8-bit RGBA copy of the current pixels (row 0 at the bottom); makes this the
    // active render target.
    std::unique_ptr<Texture2D> ToTexture2D();
    // Encodes the pixels as PNG and writes them to `path`. Returns false (and logs the path)
    // when the file cannot be written.
    bool WriteToFile(const std::string& path);

private:
    int depthBits_;
    RenderTextureFormat format_;
    bool created_ = false;
};

}  // namespace engine
