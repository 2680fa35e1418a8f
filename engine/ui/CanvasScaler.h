#pragma once
// Scales a screen-space root canvas so that a layout authored for a reference resolution fits
// any window. MatchWidthOrHeight blends, on a logarithmic scale, between fitting the width (0)
// and the height (1); Expand never crops the reference area, Shrink always fills the screen;
// ConstantPixelSize uses scaleFactor as given.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};  // pixels; portrait
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0: width, 1: height
    float scaleFactor = 1;         // constant pixel size mode

    // The scale for a screen of this many pixels.
    float ScaleFor(Vec2 screenSize) const;

protected:
    void OnEnable() override;
};

}  // namespace engine
