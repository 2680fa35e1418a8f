#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "adservice/AdService.h"
#include "adservice/BannerStrip.h"
#include "adservice/Events.h"
#include "adservice/FullScreenAd.h"

namespace apptest {
namespace {

class AdsProgramTest : public AppFixture {
protected:
    // The game's own assets with the ads' pacing shortened, so that an interstitial falls due
    // by the end of the first level.
    std::string ShortGapAssets() {
        const std::filesystem::path folder = Path("assets");
        std::filesystem::copy(DECKFRONT_SOURCE_ASSETS, folder, std::filesystem::copy_options::recursive);
        nlohmann::json ads = nlohmann::json::parse(std::ifstream(folder / "ads.json"));
        ads["minTimeBetweenInterstitials"] = 5;
        ads["interstitialAdsDelayFromAwake"] = 5;
        std::ofstream(folder / "ads.json") << ads.dump(2);
        return folder.string();
    }
};

TEST_F(AdsProgramTest, TheBotClosesOneInterstitialBetweenTwoWonLevelsWhileTheGameIsFrozen) {
    Options options = Autoplayed(2);
    options.assetsDir = ShortGapAssets();
    engine::Random::Seed(5);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);

    int shown = 0, showingFrames = 0, closedWhileLevelOne = 0;
    adservice::Events::onInterstitialAdShowSucceededEvent.AddListener([&](const adservice::AdInfo&) { ++shown; });
    std::optional<float> frozenAt;  // scaled time once the ad has frozen the game
    run->Play([&] {
        const adservice::AdService* service = adservice::AdService::Instance();
        if (!service->FullScreenShowing()) {
            if (frozenAt && run->levels().endedCount() == 1) ++closedWhileLevelOne;
            frozenAt.reset();
            return false;
        }
        ++showingFrames;
        EXPECT_EQ(run->scene().time.timeScale, 0);
        if (!frozenAt) frozenAt = run->scene().time.time;
        EXPECT_EQ(run->scene().time.time, *frozenAt) << "no game time passes behind the ad";
        return false;
    });

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closedWhileLevelOne, 1) << "closed between the first level and the second";
    // The close button appears after closeAfterSeconds of the 60 frames a second.
    EXPECT_GE(showingFrames, 5 * 60);
    const std::vector<LevelRecord>& records = run->levels().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].outcome, LevelRecord::Outcome::Win);
    EXPECT_EQ(records[1].outcome, LevelRecord::Outcome::Win);
    EXPECT_EQ(run->scene().time.timeScale, 1);
    EXPECT_TRUE(adservice::AdService::Instance()->banner->Shown());
}

TEST_F(AdsProgramTest, NoAdsShowsNoBannerAndNoInterstitial) {
    Options options = Autoplayed(2);
    options.assetsDir = ShortGapAssets();
    options.noAds = true;
    engine::Random::Seed(5);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    int shown = 0;
    adservice::Events::onInterstitialAdShowSucceededEvent.AddListener([&](const adservice::AdInfo&) { ++shown; });
    run->Play();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(adservice::AdService::Instance()->banner->Shown());
    EXPECT_EQ(run->levels().Records().size(), 2u);
}

}  // namespace
}  // namespace apptest
