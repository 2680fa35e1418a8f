/*
 * Turns ads.json into an AdsAsset, reading it field by field and checking ranges on the way, so
 * that a bad value is reported under its own key at load and not met later during play.
 */
#include "shell/AdsAsset.h"

#include "data/AssetLoader.h"
#include "data/AssetReader.h"
#include "data/SaveLimits.h"

namespace {

// Every wait and gap is a real one: an hour is far past any that pacing needs, and keeps the
// countdown's whole seconds in range.
constexpr float kMaxSeconds = 3600;

// Reads a required duration; both ends, 0 and 3600, are accepted.
float Seconds(AssetReader& r, std::string_view key) {
    float value = r.Float(key);
    if (value < 0) r.Fail(key, "must not be negative");
    // Going through json prints the number briefly: 3600.5, where std::to_string would give
    // 3600.500000.
    if (value > kMaxSeconds) r.Fail(key, "must be at most 3600 seconds, got " + nlohmann::json(value).dump());
    return value;
}

}  // namespace

AdsAsset AdsAsset::Load(const std::filesystem::path& assetsFolder) {
    const std::string path = (assetsFolder / "ads.json").generic_string();
    nlohmann::json document = AssetLoader::ParseFile(path);
    AssetReader r(path, document);
    AdsAsset a;
    // A reference, so the assignments below fill the asset that is returned.
    AdsPacing& p = a.pacing;
    p.minTimeBetweenInterstitials = Seconds(r, "minTimeBetweenInterstitials");
    p.minTimeBetweenRewarded = Seconds(r, "minTimeBetweenRewarded");
    p.interstitialAdsDelayFromAwake = Seconds(r, "interstitialAdsDelayFromAwake");
    // The second argument is the value used when the key is absent; reads without one make the
    // field required.
    p.InterstitialEnabled = r.Bool("InterstitialEnabled", true);
    p.RewardedEnabled = r.Bool("RewardedEnabled", true);
    p.BannersEnabled = r.Bool("BannersEnabled", true);
    p.AdsEnabled = r.Bool("AdsEnabled", true);
    p.rewardedPerDay = r.Int("rewardedPerDay", 0);
    if (p.rewardedPerDay < 0) r.Fail("rewardedPerDay", "must not be negative");
    a.loseGiftCoins = r.Int("loseGiftCoins");
    // The check answers a description of the problem, or nothing when the amount is acceptable.
    if (std::optional<std::string> problem = SaveLimits::CheckCoinsReward(a.loseGiftCoins)) r.Fail("loseGiftCoins", *problem);
    a.loseGiftLabel = r.String("loseGiftLabel");
    a.service.fillSeconds = Seconds(r, "fillSeconds");
    a.service.bannerLoadSeconds = Seconds(r, "bannerLoadSeconds");
    a.service.closeAfterSeconds = Seconds(r, "closeAfterSeconds");
    a.service.messages = r.Names("houseMessages");
    a.service.bannerText = r.String("bannerText");
    r.Finish();
    return a;
}
