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
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { Set(sprite_, sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { Set(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Set(fillMethod_, method); }
    // Where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
    // radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Set(fillOrigin_, origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Set(fillClockwise_, clockwise); }
    bool fillCenter() const { return fillCenter_; }  // sliced and tiled: draw the middle
    void SetFillCenter(bool centre) { Set(fillCenter_, centre); }
    float fillAmount() const { return fillAmount_; }  // 0..1
    void SetFillAmount(float amount) { Set(fillAmount_, amount); }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) { Set(pixelsPerUnitMultiplier_, multiplier); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Set(preserveAspect_, preserve); }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // Canvas units per sprite pixel.
    float unitsPerPixel() const;

    void Populate(MeshBuilder& mesh) const override;

private:
    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    float fillAmount_ = 1;
    float pixelsPerUnitMultiplier_ = 1;
    bool preserveAspect_ = false;

    struct Picture {
        const Texture* texture = nullptr;  // null: plain colour
        Vec2 uvMin{0}, uvMax{1}, texSize{1};
    };
    Rect FittedRect(Rect r) const;  // preserveAspect
    void PopulateSliced(MeshBuilder& mesh, const Picture& pic, const Rect& r) const;  // and tiled
    void PopulateFilled(MeshBuilder& mesh, const Picture& pic, const Rect& r) const;
};

}  // namespace engine
