#pragma once
// Puts advertising into the program: the house-ad service and the ads manager on the authored
// values of ads.json (AdsEnabled off under --no-ads), built once at start and kept across scene
// loads; and, in every battle, an interstitial asked of the manager when the reward screen's
// GET is tapped, before the next level plays. The manager decides whether it shows.
namespace engine {
class Scene;
}
class AdsManager;
struct AdsAsset;

struct AdsSetup {
    static constexpr const char* kBetweenLevelsPlacement = "between_levels";

    static AdsManager& Build(engine::Scene& scene, const AdsAsset& asset, bool noAds);
    // Into each battle scene, once the manager is built.
    static void WireBattle(engine::Scene& scene);
};
