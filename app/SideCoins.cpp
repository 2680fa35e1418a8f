/*
 * Turns the authored settings into the most coins a minute that the yard and the lose gift can
 * pay. Both rates count how often the payout fits into the session, cap that by the daily rule,
 * and spread the coins over sessionMinutes, which must be above zero.
 */
#include "SideCoins.h"

#include <algorithm>
#include <cmath>

#include "shell/AdsAsset.h"
#include "shell/training/TrainingYard.h"

SideCoins SideCoins::From(const Earnings& earnings, const AdsAsset& ads, int yardReward) {
    SideCoins s;
    s.yardPerClear = yardReward + TrainingYard::CoinsOnOffer();
    s.yardOncePerDay = earnings.yardOncePerDay;
    s.giftIsAd = earnings.giftIsRewardedAd;
    s.giftShare = earnings.giftShare;
    s.giftCoins = ads.loseGiftCoins;
    s.adSeconds = ads.service.closeAfterSeconds;
    s.rewardedGapSeconds = ads.pacing.minTimeBetweenRewarded;
    s.rewardedPerDay = ads.pacing.rewardedPerDay;
    return s;
}

int SideCoins::GiftFor(int levelWin) const {
    if (giftShare <= 0) return giftCoins;
    // A share of 0.5 on a win of 25 gives 12.5, rounded to 13; a tiny share still pays 1.
    return std::max(1, static_cast<int>(std::lround(giftShare * static_cast<float>(levelWin))));
}

double SideCoins::YardCoinsPerMinute(double clearSeconds, double sessionMinutes) const {
    const double clears = sessionMinutes * 60 / std::max(clearSeconds, 1e-3);
    const double paid = yardOncePerDay ? std::min(clears, 1.0) : clears;
    return paid * yardPerClear / sessionMinutes;
}

double SideCoins::GiftCoinsPerMinute(int levelWin, double lossSeconds, double sessionMinutes) const {
    // With an ad each gift takes the ad's length, and the next waits for the gap after its close.
    const double cycle = giftIsAd ? std::max(lossSeconds + adSeconds, static_cast<double>(rewardedGapSeconds) + adSeconds) : lossSeconds;
    // Losses of 20 s with a 30 s ad and a 60 s gap give a 90 s cycle.
    double gifts = sessionMinutes * 60 / std::max(cycle, 1e-3);
    if (giftIsAd && rewardedPerDay > 0) gifts = std::min(gifts, static_cast<double>(rewardedPerDay));
    return gifts * GiftFor(levelWin) / sessionMinutes;
}
