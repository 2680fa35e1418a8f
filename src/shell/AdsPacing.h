#pragma once
// How often advertisements may come, as authored in ads.json: the switches, the gaps and the
// rewarded ads' daily cap. Written once here: the asset reads them and hands them to the ads
// manager whole.
#include <cstdint>

struct AdsPacing {
    bool InterstitialEnabled = true;
    bool RewardedEnabled = true;
    bool BannersEnabled = true;
    bool AdsEnabled = true;  // master switch of the three

    float minTimeBetweenInterstitials = 0;    // seconds
    float minTimeBetweenRewarded = 0;         // seconds
    float interstitialAdsDelayFromAwake = 0;  // seconds after set-up before the first interstitial
    // Rewarded ads that may pay per local day; 0: no cap. The game's offers count the ads that
    // paid in the save record and offer none once the day's are spent.
    std::int32_t rewardedPerDay = 0;
};
