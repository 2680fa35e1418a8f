#pragma once
// How coins are earned outside the fallen enemies (earnings.json in the assets folder; the file
// may be absent). Every default keeps the first rules: a battle's win pays only the coins its
// enemies drop, the training yard pays on every clear, the lose window's gift pays its fixed
// coins at the tap, and the reward screen offers nothing more.
#include <string>

class AssetReader;

struct Earnings {
    // A battle's win also pays its level's coin reward (the "coinsReward" of the shell's levels).
    bool levelRewardInBattle = false;
    // The yard pays its reward and the coins picked up on the first clear of each local day
    // only, both at the flag; later clears of the day pay nothing and show yardTomorrowLine.
    bool yardOncePerDay = false;
    std::string yardTomorrowLine = "COME BACK TOMORROW";
    // The lose window's gift shows the rewarded house ad through the ads manager and pays only
    // once it was watched to the end; false: the gift pays at the tap.
    bool giftIsRewardedAd = false;
    // Above 0: the gift pays this share of what a win of the level would have paid (rounded,
    // at least 1); 0: ads.json's loseGiftCoins.
    float giftShare = 0;
    // The reward screen offers a rewarded ad that pays the level's coins once more.
    bool winDoubleOffer = false;
    std::string winDoubleLabel = "x2 COINS";

    // Reads the fields present; throws AssetError naming the file and the field.
    static Earnings Read(AssetReader& r);
};
