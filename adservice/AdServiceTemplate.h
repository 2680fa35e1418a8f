#pragma once
// Builds the ad service on an object that survives scene loads, with its two canvases: the
// full-screen ad (on the "Overlay" layer above everything, hidden) and the banner strip
// (beneath every other canvas, hidden). Both are laid out on the 1080 x 1920 portrait canvas.
#include "adservice/AdServiceSettings.h"

namespace engine {
class Scene;
}

namespace adservice {

class AdService;

struct AdServiceTemplate {
    static constexpr int kFullScreenOrder = 30000;  // above every window and overlay of the game
    static constexpr int kBannerOrder = -30000;     // beneath every canvas of the game
    static constexpr float kBannerHeight = 96;      // canvas units: a twentieth of the screen

    static AdService& Build(engine::Scene& scene, const AdServiceSettings& settings);
};

}  // namespace adservice
