#pragma once
// A texture (a render target, a picture made in code) in a rectangle, showing uvRect of it.
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    const Texture* texture = nullptr;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void Populate(MeshBuilder& mesh) const override;
};

}  // namespace engine
