#include "shell/AdsAsset.h"

#include "data/AssetLoader.h"
#include "data/AssetReader.h"

namespace {

float NotNegative(AssetReader& r, std::string_view key) {
    float value = r.Float(key);
    if (value < 0) r.Fail(key, "must not be negative");
    return value;
}

}  // namespace

AdsAsset AdsAsset::Load(const std::filesystem::path& assetsFolder) {
    const std::string path = (assetsFolder / "ads.json").generic_string();
    nlohmann::json document = AssetLoader::ParseFile(path);
    AssetReader r(path, document);
    AdsAsset a;
    AdsPacing& p = a.pacing;
    p.minTimeBetweenInterstitials = NotNegative(r, "minTimeBetweenInterstitials");
    p.minTimeBetweenRewarded = NotNegative(r, "minTimeBetweenRewarded");
    p.interstitialAdsDelayFromAwake = NotNegative(r, "interstitialAdsDelayFromAwake");
    p.InterstitialEnabled = r.Bool("InterstitialEnabled", true);
    p.RewardedEnabled = r.Bool("RewardedEnabled", true);
    p.BannersEnabled = r.Bool("BannersEnabled", true);
    p.AdsEnabled = r.Bool("AdsEnabled", true);
    p.rewardedPerDay = r.Int("rewardedPerDay", 0);
    if (p.rewardedPerDay < 0) r.Fail("rewardedPerDay", "must not be negative");
    a.loseGiftCoins = r.Int("loseGiftCoins");
    if (a.loseGiftCoins < 0) r.Fail("loseGiftCoins", "must not be negative");
    a.loseGiftLabel = r.String("loseGiftLabel");
    a.service.fillSeconds = NotNegative(r, "fillSeconds");
    a.service.bannerLoadSeconds = NotNegative(r, "bannerLoadSeconds");
    a.service.closeAfterSeconds = NotNegative(r, "closeAfterSeconds");
    a.service.messages = r.Names("houseMessages");
    a.service.bannerText = r.String("bannerText");
    r.Finish();
    return a;
}
