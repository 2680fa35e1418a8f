/*
 * Turns a screen size in pixels into a canvas scale, and lays out the canvas on the same object at
 * once when the scaler is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Zero sizes would divide by zero or have no finite logarithm.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float byWidth = screen.x / referenceResolution.x;
    float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Logarithmic, so a screen twice as wide and half as high as the reference scales by 1 at 0.5.
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Width ratio 2 and height ratio 1 at 0.5 give 2 to the power 0.5, about 1.41, not 1.5.
    return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvas->UpdateRootLayout();
}

}  // namespace engine
