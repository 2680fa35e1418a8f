#pragma once
// Puts advertising into the program: the house-ad service and the ads manager on the authored
// values of ads.json (AdsEnabled off under --no-ads), built once at start and kept across scene
// loads; and, in every battle: an interstitial asked of the manager when the reward screen's
// GET is tapped, before the next level plays (the manager decides whether it shows); room for
// the banner while the "Menu" node is up; and on the "LoseScreen" window a rewarded-video button
// whose reward adds loseGiftCoins to the "coin" counter and writes the save, so that the retry's
// reload keeps them. With ads or rewarded videos off, that button is not there.
namespace engine {
class Scene;
}
namespace framework {
class GameUI;
}
class AdsManager;
struct AdsAsset;

struct AdsSetup {
    static constexpr const char* kBetweenLevelsPlacement = "between_levels";
    static constexpr const char* kLoseGiftPlacement = "lose_gift";

    static AdsManager& Build(engine::Scene& scene, const AdsAsset& asset, bool noAds);
    // Into each battle scene, once the manager and the shell's UI are built.
    static void WireBattle(engine::Scene& scene, const AdsAsset& asset, const framework::GameUI& ui);
};
