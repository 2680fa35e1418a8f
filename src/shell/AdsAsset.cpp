#include "shell/AdsAsset.h"

#include "data/AssetLoader.h"
#include "data/AssetReader.h"
#include "shell/AdsManager.h"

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
    a.minTimeBetweenInterstitials = NotNegative(r, "minTimeBetweenInterstitials");
    a.minTimeBetweenRewarded = NotNegative(r, "minTimeBetweenRewarded");
    a.interstitialAdsDelayFromAwake = NotNegative(r, "interstitialAdsDelayFromAwake");
    a.InterstitialEnabled = r.Bool("InterstitialEnabled", true);
    a.RewardedEnabled = r.Bool("RewardedEnabled", true);
    a.BannersEnabled = r.Bool("BannersEnabled", true);
    a.AdsEnabled = r.Bool("AdsEnabled", true);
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

void AdsAsset::ApplyTo(AdsManager& manager) const {
    manager.minTimeBetweenInterstitials = minTimeBetweenInterstitials;
    manager.minTimeBetweenRewarded = minTimeBetweenRewarded;
    manager.interstitialAdsDelayFromAwake = interstitialAdsDelayFromAwake;
    manager.InterstitialEnabled = InterstitialEnabled;
    manager.RewardedEnabled = RewardedEnabled;
    manager.BannersEnabled = BannersEnabled;
    manager.AdsEnabled = AdsEnabled;
}
