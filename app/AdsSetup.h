#pragma once
// Puts advertising into the program: the house-ad service and the ads manager on the authored
// values of ads.json (AdsEnabled off under --no-ads), built once at start and kept across scene
// loads; and, in every battle: an interstitial asked of the manager when the reward screen's
// GET is tapped, before the next level plays (the manager decides whether it shows); room for
// the banner while the "Menu" node is up; and, while ads and rewarded videos are on, two offers
// of coins (CoinOffer), each with a coin line that shows its payment arrive:
// - on the "LoseScreen" window a gift: by earnings.json a rewarded house ad through the ads
//   manager that pays a share of what a win of the level would have paid, or, by the first rule,
//   loseGiftCoins at the tap;
// - on the reward screen, when earnings.json offers it, "x2 coins": a rewarded house ad that pays
//   what the level earned once more.
// Both write the save at once, so that the retry's reload keeps them; the ads count against the
// day's cap of rewarded ads.
namespace engine {
class Scene;
}
namespace framework {
class GameUI;
}
class AdsManager;
struct AdsAsset;
struct Earnings;

struct AdsSetup {
    static constexpr const char* kBetweenLevelsPlacement = "between_levels";
    static constexpr const char* kLoseGiftPlacement = "lose_gift";
    static constexpr const char* kWinDoublePlacement = "win_double";

    static AdsManager& Build(engine::Scene& scene, const AdsAsset& asset, bool noAds);
    // Into each battle scene, once the manager and the shell's UI are built.
    static void WireBattle(engine::Scene& scene, const AdsAsset& asset, const Earnings& earnings, const framework::GameUI& ui);
};
