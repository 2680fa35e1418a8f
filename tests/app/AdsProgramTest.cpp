#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "adservice/AdService.h"
#include "adservice/BannerStrip.h"
#include "adservice/Events.h"
#include "adservice/FullScreenAd.h"
#include "data/SaveData.h"
#include "engine/Calendar.h"
#include "battle/EarnScreen.h"
#include "battle/LevelManager.h"
#include "battle/SaveManagerBase.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/Window.h"
#include "meta/SavedMeta.h"

namespace apptest {
namespace {

class AdsProgramTest : public AppFixture {
protected:
    // The tests listen to the ad service's class-wide events; no listener outlives its test.
    void TearDown() override {
        AppFixture::TearDown();
        adservice::Events::Reset();
        engine::Calendar::SetSource(nullptr);
    }

    // The game's own assets with the ads' pacing shortened, so that an interstitial falls due
    // by the end of the first level.
    AuthoredData& ShortGapAssets() {
        const std::filesystem::path folder = Path("assets");
        std::filesystem::copy(DECKFRONT_SOURCE_ASSETS, folder, std::filesystem::copy_options::recursive);
        nlohmann::json ads = nlohmann::json::parse(std::ifstream(folder / "ads.json"));
        ads["minTimeBetweenInterstitials"] = 5;
        ads["interstitialAdsDelayFromAwake"] = 5;
        std::ofstream(folder / "ads.json") << ads.dump(2);
        shortGap_ = AuthoredData::Load(folder);
        return *shortGap_;
    }

    std::unique_ptr<AuthoredData> shortGap_;
};

TEST_F(AdsProgramTest, TheBotClosesOneInterstitialBetweenTwoWonLevelsWhileTheGameIsFrozen) {
    Options options = Autoplayed(2);
    engine::Random::Seed(5);
    run = std::make_unique<GameRun>(options, ShortGapAssets(), nullptr);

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
}

TEST_F(AdsProgramTest, NoAdsShowsNoBannerAndNoInterstitial) {
    Assets().game->earnings.winDoubleOffer = true;
    Options options = Autoplayed(2);
    options.noAds = true;
    engine::Random::Seed(5);
    run = std::make_unique<GameRun>(options, ShortGapAssets(), nullptr);
    int shown = 0;
    adservice::Events::onInterstitialAdShowSucceededEvent.AddListener([&](const adservice::AdInfo&) { ++shown; });
    run->Play();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(adservice::AdService::Instance()->banner->Shown());
    EXPECT_EQ(run->levels().Records().size(), 2u);
    // Neither offer of coins for an ad is there.
    const auto* earn = run->scene().FindObjectOfType<EarnScreen>();
    ASSERT_NE(earn, nullptr);
    EXPECT_EQ(earn->transform().Find("Double Offer"), nullptr);
    auto* ui = run->scene().FindObjectOfType<framework::GameUI>();
    framework::UINode* lose = nullptr;
    ASSERT_TRUE(ui && ui->GetNode("LoseScreen", lose));
    const engine::Transform* panel = lose->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("Gift Offer"), nullptr);
}

engine::GameObject* GiftButton(const engine::Scene& scene) {
    engine::GameObject* offer = scene.Find("Gift Offer");
    engine::Transform* button = offer ? offer->transform().Find("Gift Button") : nullptr;
    return button ? &button->gameObject() : nullptr;
}

// Reads the coins from the stored save and not from the running game, so it shows what would
// survive a restart. It gives -1 when the save is missing or can't be parsed.
int SavedCoins() {
    std::string error;
    std::optional<SaveData> saved = SaveData::FromJson(engine::Prefs::GetString(kSaveDataKey, ""), error);
    return saved ? saved->coinCount : -1;
}

// Nobody places a card, so the enemy takes the level; the headless pilot taps the menu and
// RETRY as a person would, and the test takes the lose window's gift in between, twice. By the
// first rule the gift pays at the tap.
TEST_F(AdsProgramTest, TheBannerIsOnlyOnTheMenuAndTheLoseWindowsGiftGrantsItsCoinsOnceAndKeepsThem) {
    Assets().game->earnings.giftIsRewardedAd = false;
    Assets().game->earnings.giftShare = 0;
    Options options;
    options.headless = true;
    options.skipTutorial = true;
    options.seconds = 600;
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    const adservice::BannerStrip& banner = *adservice::AdService::Instance()->banner;
    std::map<std::string, int> bannerFrames;  // frames with the banner drawn, by what the screen shows
    int menusSeen = 0, coinsBefore = -1, coinsAfterGift = -1;
    std::string last;
    run->Play([&] {
        engine::Scene& scene = run->scene();
        auto* ui = scene.FindObjectOfType<framework::GameUI>();
        const framework::LoadingManager* loading = framework::LoadingManager::Existing();
        framework::UINode* node = nullptr;
        std::string now = "other";
        if (!ui || (loading && loading->IsLoading())) {
        } else if (ui->GetNode("LoseScreen", node) && static_cast<framework::Window*>(node)->IsOpen()) now = "lose";
        else if (ui->GetNode("Menu", node) && node->IsVisible()) now = "menu";
        else if (ui->GetNode("GameplayLayer", node) && node->IsVisible()) now = "game";
        if (banner.Shown()) ++bannerFrames[now];
        if (now == "menu" && banner.Shown()) {
            // Beneath every screen canvas of the battle: the hand, the HUD and the windows.
            const auto* own = banner.gameObject().GetComponent<engine::Canvas>();
            for (engine::Canvas* c : scene.FindObjectsOfType<engine::Canvas>()) {
                if (c == own || c->effectiveRenderMode() == engine::RenderMode::WorldSpace) continue;
                EXPECT_LT(std::pair(own->sortingLayerValue(), own->effectiveSortingOrder()),
                          std::pair(c->sortingLayerValue(), c->effectiveSortingOrder()))
                    << c->gameObject().name;
            }
        }
        if (now == "lose" && last != "lose") {
            engine::GameObject* giftObject = GiftButton(scene);
            EXPECT_NE(giftObject, nullptr);
            if (giftObject) {
                coinsBefore = Internal::SavedMeta::SavedMeta::THIS()->GetMeta("coin").Amount();
                auto* gift = giftObject->GetComponent<engine::Button>();
                gift->onClick.Invoke();
                gift->onClick.Invoke();
                coinsAfterGift = Internal::SavedMeta::SavedMeta::THIS()->GetMeta("coin").Amount();
                EXPECT_FALSE(giftObject->activeSelf()) << "used for this opening";
                EXPECT_EQ(SavedCoins(), coinsAfterGift) << "written at once";
            }
        }
        if (now == "menu" && last != "menu") ++menusSeen;
        last = now;
        return menusSeen == 2;
    });
    EXPECT_GT(bannerFrames["menu"], 0);
    EXPECT_EQ(bannerFrames["game"], 0);
    EXPECT_EQ(bannerFrames["lose"], 0);
    ASSERT_GE(coinsBefore, 0);
    EXPECT_EQ(coinsAfterGift, coinsBefore + 20) << "one gift of ads.json's loseGiftCoins";
    EXPECT_EQ(Internal::SavedMeta::SavedMeta::THIS()->GetMeta("coin").Amount(), coinsAfterGift) << "the retry's reload keeps it";
    EXPECT_TRUE(banner.Shown()) << "back on the menu";
}

// By earnings.json the gift is a rewarded house ad: the tap shows it through the ads manager,
// the game frozen behind its countdown, and it pays its share of the level's win only once
// watched to the end (the pilot closes it then); the coins fly to the window's coin line, which
// says "+N". The next loss comes within the rewarded spacing, so that gift cannot be taken.
TEST_F(AdsProgramTest, TheGiftIsARewardedAdThatPaysItsShareOnlyOnceWatchedToTheEnd) {
    Assets().game->earnings.giftIsRewardedAd = true;
    Assets().game->earnings.giftShare = 0.5f;
    Options options;
    options.headless = true;
    options.skipTutorial = true;
    options.seconds = 600;
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    const adservice::AdService& service = *adservice::AdService::Instance();
    int losses = 0, expected = -1, rewarded = 0;
    bool tapped = false, paidWhileUp = false, frozen = true, secondOffered = false;
    std::string plus;
    adservice::Events::onRewardedVideoAdRewardedEvent.AddListener([&](const adservice::AdInfo&) { ++rewarded; });
    std::string last;
    run->Play([&] {
        engine::Scene& scene = run->scene();
        auto* ui = scene.FindObjectOfType<framework::GameUI>();
        framework::UINode* node = nullptr;
        const bool lose = ui && ui->GetNode("LoseScreen", node) && static_cast<framework::Window*>(node)->IsOpen();
        engine::GameObject* gift = GiftButton(scene);
        if (lose && last != "lose") {
            ++losses;
            if (losses == 1 && gift) {
                const auto* level = scene.FindObjectOfType<LevelManager>();
                expected = static_cast<int>(std::lround(0.5f * static_cast<float>(level->CoinsOfWin())));
                gift->GetComponent<engine::Button>()->onClick.Invoke();
                tapped = true;
            }
            if (losses == 2 && gift) secondOffered = gift->activeInHierarchy() && gift->GetComponent<engine::Button>()->interactable;
        }
        engine::GameObject* shownPlus = scene.Find("Payout Plus");  // active while a payment shows
        if (tapped && service.FullScreenShowing()) {
            paidWhileUp = paidWhileUp || (rewarded == 0 && shownPlus);
            frozen = frozen && scene.time.timeScale == 0;
        }
        if (tapped && plus.empty() && shownPlus) plus = shownPlus->GetComponent<engine::Text>()->text();
        last = lose ? "lose" : "other";
        return losses == 2;
    });
    ASSERT_TRUE(tapped) << "the lose window never showed its gift";
    EXPECT_GT(expected, 0);
    EXPECT_FALSE(paidWhileUp) << "nothing is paid before the end";
    EXPECT_TRUE(frozen);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(plus, "+" + std::to_string(expected)) << "the share";
    std::string error;
    std::optional<SaveData> stored = SaveData::FromJson(engine::Prefs::GetString(kSaveDataKey, ""), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->rewardedPaid.count, 1) << "counted against the day's cap";
    EXPECT_FALSE(secondOffered) << "within the rewarded spacing of ads.json";
}

// The reward screen's "x2 coins": the bot wins the first level, the test taps the offer when the
// screen opens, and once the ad was watched to the end the level's coins are paid once more.
TEST_F(AdsProgramTest, TheRewardScreensDoubleIsARewardedAdThatPaysTheLevelsCoinsAgain) {
    Assets().game->earnings.winDoubleOffer = true;
    Options options = Autoplayed(2);
    engine::Random::Seed(5);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    int earned = -1;
    std::string label, plus;
    run->Play([&] {
        engine::Scene& scene = run->scene();
        engine::GameObject* offer = scene.Find("Double Offer");
        engine::Transform* button = offer ? offer->transform().Find("Double Button") : nullptr;
        const auto* earn = scene.FindObjectOfType<EarnScreen>();
        if (earned < 0 && button && earn && earn->Opened() && button->gameObject().activeInHierarchy()) {
            earned = scene.FindObjectOfType<LevelManager>()->CoinsEarnedThisLevel();
            label = button->gameObject().GetComponentInChildren<engine::Text>()->text();
            button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        }
        // The payment shows as it lands; the bot may spend coins on upgrades meanwhile.
        if (engine::GameObject* p = earned >= 0 ? scene.Find("Payout Plus") : nullptr) plus = p->GetComponent<engine::Text>()->text();
        return !plus.empty();
    });
    ASSERT_GT(earned, 0) << "the reward screen never offered the double";
    EXPECT_EQ(label, "x2 COINS +" + std::to_string(earned));
    EXPECT_EQ(plus, "+" + std::to_string(earned)) << "what the record gained";
    std::string error;
    std::optional<SaveData> stored = SaveData::FromJson(engine::Prefs::GetString(kSaveDataKey, ""), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->rewardedPaid.count, 1);
}

// The day's cap of paid ads: a record that has paid today's one ad gets no gift on the lose window;
// one that paid yesterday does.
TEST_F(AdsProgramTest, TheGiftIsNotOfferedOnceTheDaysPaidAdsAreSpent) {
    Assets().game->earnings.giftIsRewardedAd = true;
    Assets().ads.pacing.rewardedPerDay = 1;
    engine::Calendar::SetSource([] { return 20000; });
    for (const std::int32_t paidOn : {20000, 19999}) {
        SCOPED_TRACE(paidOn);
        SaveData record;
        record.saveGenerated = true;
        record.onboardingList = std::vector<bool>{false};
        record.rewardedPaid = {paidOn, 1};
        engine::Prefs::SetString(kSaveDataKey, record.ToJson());
        Options options;
        options.headless = true;
        options.skipTutorial = true;
        options.seconds = 200;
        run = std::make_unique<GameRun>(options, Assets(), nullptr);
        std::optional<bool> offered;
        run->Play([&] {
            auto* ui = run->scene().FindObjectOfType<framework::GameUI>();
            framework::UINode* node = nullptr;
            if (!ui || !ui->GetNode("LoseScreen", node) || !static_cast<framework::Window*>(node)->IsOpen()) return false;
            engine::GameObject* gift = GiftButton(run->scene());
            offered = gift && gift->activeInHierarchy();
            return true;
        });
        ASSERT_TRUE(offered.has_value()) << "the level was never lost";
        EXPECT_EQ(*offered, paidOn != 20000);
        run.reset();
    }
}

}  // namespace
}  // namespace apptest
