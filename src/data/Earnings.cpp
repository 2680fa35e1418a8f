/*
 * Reads the coin rules over their defaults: each field's current value is passed along as the
 * fallback, so a field left out keeps it.
 */
#include "data/Earnings.h"

#include "data/AssetReader.h"

Earnings Earnings::Read(AssetReader& r) {
    Earnings e;
    e.levelRewardInBattle = r.Bool("levelRewardInBattle", e.levelRewardInBattle);
    e.yardOncePerDay = r.Bool("yardOncePerDay", e.yardOncePerDay);
    e.yardTomorrowLine = r.String("yardTomorrowLine", e.yardTomorrowLine);
    e.giftIsRewardedAd = r.Bool("giftIsRewardedAd", e.giftIsRewardedAd);
    // Both ends are valid: 0 selects the fixed gift, 1 pays as much as a win.
    e.giftShare = r.Float("giftShare", e.giftShare);
    // More than the whole would pay a loss better than a win.
    if (e.giftShare < 0 || e.giftShare > 1) r.Fail("giftShare", "must be from 0 to 1");
    e.winDoubleOffer = r.Bool("winDoubleOffer", e.winDoubleOffer);
    e.winDoubleLabel = r.String("winDoubleLabel", e.winDoubleLabel);
    return e;
}
