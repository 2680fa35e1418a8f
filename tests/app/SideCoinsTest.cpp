#include <gtest/gtest.h>

#include "AppFixture.h"
#include "SideCoins.h"
#include "shell/AdsAsset.h"
#include "shell/training/TrainingYard.h"

namespace apptest {
namespace {

constexpr double kSession = 10;  // minutes played in a day

AdsAsset Ads() {
    AdsAsset ads;
    ads.loseGiftCoins = 20;
    ads.service.closeAfterSeconds = 5;
    ads.pacing.minTimeBetweenRewarded = 60;
    return ads;
}

// By the first rules the yard pays every clear and the gift every loss, at once; the campaign's
// rules pay the yard once a day and the gift as an ad, spaced and capped.
TEST(SideCoins, TheDailyYardAndTheSpacedCappedGiftPayFarLessAMinute) {
    const int yardClear = 25 + TrainingYard::CoinsOnOffer();
    const SideCoins first = SideCoins::From(Earnings{}, Ads(), 25);
    EXPECT_EQ(first.yardPerClear, yardClear);
    EXPECT_DOUBLE_EQ(first.YardCoinsPerMinute(10, kSession), 6.0 * yardClear) << "a clear every 10 s";
    EXPECT_EQ(first.GiftFor(46), 20);
    EXPECT_DOUBLE_EQ(first.GiftCoinsPerMinute(46, 30, kSession), 40) << "a loss every 30 s";

    Earnings campaign;
    campaign.yardOncePerDay = true;
    campaign.giftIsRewardedAd = true;
    campaign.giftShare = 0.25f;
    AdsAsset ads = Ads();
    ads.pacing.rewardedPerDay = 5;
    const SideCoins earned = SideCoins::From(campaign, ads, 25);
    EXPECT_DOUBLE_EQ(earned.YardCoinsPerMinute(10, kSession), yardClear / kSession);
    EXPECT_EQ(earned.GiftFor(46), 12);
    EXPECT_EQ(earned.GiftFor(1), 1) << "a share pays at least a coin";
    EXPECT_DOUBLE_EQ(earned.GiftCoinsPerMinute(46, 30, kSession), 5 * 12 / kSession) << "the day's cap of five";
    EXPECT_DOUBLE_EQ(earned.GiftCoinsPerMinute(46, 30, 1), 60.0 / 65 * 12) << "one a gap and an ad apart";
}

using SideCoinsProgram = AppFixture;

// With the game's own assets, the yard and the gift pay less a minute than the bot's first win.
TEST_F(SideCoinsProgram, TheAuthoredYardAndGiftPayLessAMinuteThanABattle) {
    GameRun& game = Play(Autoplayed(1), 5);
    ASSERT_EQ(game.levels().Records().size(), 1u);
    const LevelRecord battle = game.levels().Records().front();
    ASSERT_EQ(battle.outcome, LevelRecord::Outcome::Win);
    const double battlePerMinute = battle.coins / (battle.seconds / 60);
    const SideCoins side = SideCoins::From(Assets().game->earnings, Assets().ads, 25);
    EXPECT_LT(side.YardCoinsPerMinute(10, kSession), battlePerMinute);
    EXPECT_LT(side.GiftCoinsPerMinute(battle.coins, battle.seconds, kSession), battlePerMinute);
}

}  // namespace
}  // namespace apptest
