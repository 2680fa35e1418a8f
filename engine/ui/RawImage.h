#pragma once
// A texture (a render target, a picture made in code) in a rectangle, showing uvRect of it.
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    const Texture* texture() const { return texture_; }
    void SetTexture(const Texture* texture) { Set(texture_, texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { Set(uvRect_, uv); }

    void SetNativeSize();
    void Populate(MeshBuilder& mesh) const override;

private:
    const Texture* texture_ = nullptr;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
