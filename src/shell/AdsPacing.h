#pragma once
// How often advertisements may come, as authored in ads.json: the switches, the gaps and the
// rewarded ads' daily cap. The ads manager is paced by exactly these values; the asset reads
// them and hands them over whole.
#include <cstdint>

struct AdsPacing {
    bool InterstitialEnabled = true;
    bool RewardedEnabled = true;
    bool BannersEnabled = true;
    bool AdsEnabled = true;  // master switch of the three

    float minTimeBetweenInterstitials = 0;    // seconds
    float minTimeBetweenRewarded = 0;         // seconds
    float interstitialAdsDelayFromAwake = 0;  // seconds after set-up before the first interstitial
    // Rewarded ads that may pay per day; 0: no cap. The game's offers count the ads they paid
    // in the save record and ask no more ads of the day once it is reached.
    std::int32_t rewardedPerDay = 0;
};
