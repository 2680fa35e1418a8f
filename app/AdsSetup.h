#pragma once
// Puts advertising into the program's scene: the house-ad service and the ads manager on the
// authored values of ads.json (AdsEnabled off under --no-ads), and an interstitial asked of the
// manager when the reward screen's GET is tapped, before the next level plays; the manager
// decides whether it shows.
namespace engine {
class Scene;
}
struct Options;
class AdsManager;

struct AdsSetup {
    static constexpr const char* kBetweenLevelsPlacement = "between_levels";

    // Throws AssetError when ads.json is missing or broken.
    static AdsManager& Build(engine::Scene& scene, const Options& options);
};
