#pragma once
// What the coins beside the battles can pay, as authored: the training yard's clear and the lose
// window's gift, with the rules that hold them back, and the most each can pay a minute, for the
// balance report to set beside the battles' coins a minute. A player's session is the time they
// play in one day: the daily rules spread over it.
#include "data/Earnings.h"

struct AdsAsset;

struct SideCoins {
    int yardPerClear = 0;        // the reward and every coin of the yard
    bool yardOncePerDay = false;
    bool giftIsAd = false;       // a rewarded ad: the spacing, its length and the cap hold
    float giftShare = 0;         // of a win's pay; 0: giftCoins
    int giftCoins = 0;
    float adSeconds = 0;         // a rewarded ad's length before it can be closed
    float rewardedGapSeconds = 0;
    int rewardedPerDay = 0;      // 0: no cap

    // yardReward: the yard level's coin reward.
    static SideCoins From(const Earnings& earnings, const AdsAsset& ads, int yardReward);

    // What one gift pays for a level whose win pays levelWin.
    int GiftFor(int levelWin) const;
    // Clearing the yard again and again, each clear taking clearSeconds, in a session of
    // sessionMinutes.
    double YardCoinsPerMinute(double clearSeconds, double sessionMinutes) const;
    // Losing a level on purpose again and again, each loss taking lossSeconds, and taking every
    // gift that is offered.
    double GiftCoinsPerMinute(int levelWin, double lossSeconds, double sessionMinutes) const;
};
