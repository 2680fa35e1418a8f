#pragma once
// A full-screen look blended in by `weight` (0: none, 1: full): a tint and a darkened rim
// (vignette) drawn over the 3D of the frame, under the UI.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PostProcessVolume : public Component {
public:
    float weight = 1;                       // 0..1, what the game tweens
    Color tint{1, 1, 1, 0};                 // alpha: how strongly the screen is tinted at weight 1
    float vignetteIntensity = 0.5f;         // 0..1, darkness of the rim at weight 1
    Color vignetteColor = Color::Black();
    float priority = 0;                     // higher volumes draw last (on top)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
