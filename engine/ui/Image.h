#pragma once
// A sprite in a rectangle. Simple stretches (or fits, with preserveAspect) the sprite; sliced
// keeps the sprite's borders at their size and stretches the middle; tiled repeats the middle
// at its size between the borders; filled shows the fillAmount part, horizontally,
// vertically or as a clockwise (or anticlockwise) sweep. Without a sprite it is a plain colour.
// Border and tile sizes: sprite pixels / (sprite pixels per unit * pixelsPerUnitMultiplier /
// the canvas's reference pixels per unit).
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;
class Texture;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
    // radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced and tiled: draw the middle
    float fillAmount = 1;    // 0..1
    float pixelsPerUnitMultiplier = 1;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // Canvas units per sprite pixel.
    float unitsPerPixel() const;

    void Populate(MeshBuilder& mesh) const override;

private:
    struct Picture {
        const Texture* texture = nullptr;  // null: plain colour
        Vec2 uvMin{0}, uvMax{1}, texSize{1};
    };
    Rect FittedRect(Rect r) const;  // preserveAspect
    void PopulateSliced(MeshBuilder& mesh, const Picture& pic, const Rect& r) const;  // and tiled
    void PopulateFilled(MeshBuilder& mesh, const Picture& pic, const Rect& r) const;
};

}  // namespace engine
