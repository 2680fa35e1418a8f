/*
 * Checks when AdsManager lets an ad through and what an ad does to the game clock, using a service
 * that records its calls and raises the events itself. A request passes the manager's own
 * conditions before the service is asked, and the service's events come back at the frame's
 * delivery point, so a test steps the scene before it looks for their effect. Pacing is measured
 * on the unscaled clock, which keeps running while an ad holds the scaled one at 0. A gap or a
 * non-zero delay must be exceeded: an ad is still refused at the exact limit and allowed one kStep
 * later.
 */
#include <ostream>

#include "AdsFixture.h"

namespace adstest {
namespace {

// `gap` and `delay` are lengths in seconds, the other numbers are readings of the unscaled clock
// since the scene began.
struct PacingCase {
    const char* name;
    float gap, delay;
    float closeAt;      // < 0: no ad shown before
    float lastRefused;  // < 0: allowed at once
    float firstAllowed;
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class PacingTest : public AdsTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, InterstitialIsRefusedUpToItsLastRefusedSecondAndAllowedJustAfter) {
    const PacingCase& c = GetParam();
    // Setting up at 2 tells a delay counted from set-up, which ends at 2 + 60 = 62, from one
    // counted from the scene's start, which would end at 60.
    RunTo(2);
    AdsManager& m = MakeManager(c.gap, c.delay);
    if (c.closeAt >= 0) {
        // The request at 90 and the close at 100 lie apart on purpose of the check: a gap of 30
        // from the request would end at 120, so the refusal at 130 shows that the close restarts
        // it.
        RunTo(90);
        ASSERT_TRUE(m.TryShowInterstitial("between_levels"));
        CloseAt(c.closeAt, Events::onInterstitialAdClosedEvent);
    }
    if (c.lastRefused >= 0) {
        RunTo(c.lastRefused);
        EXPECT_FALSE(m.CanDisplayInterstitial()) << "at " << scene.time.unscaledTime;
        EXPECT_FALSE(m.TryShowInterstitial("between_levels"));
    }
    // RunTo takes no step when the time has already come, so the case without a delay is checked
    // in the very second of its set-up.
    RunTo(c.firstAllowed);
    EXPECT_TRUE(m.CanDisplayInterstitial()) << "at " << scene.time.unscaledTime;
}

INSTANTIATE_TEST_SUITE_P(Ads, PacingTest,
                         ::testing::Values(PacingCase{"DelayFromSetUpAt2MustBeExceeded", 30, 60, -1, 62, 62 + kStep},
                                           PacingCase{"NoDelayAllowsAtOnce", 30, 0, -1, -1, 2},
                                           PacingCase{"CloseAt100RefusesUpTo130Inclusive", 30, 0, 100, 130, 130 + kStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheGapCountsFromTheRequestWhenNoAdEverOpens) {
    AdsManager& m = MakeManager(30, 0);
    RunTo(10);
    ASSERT_TRUE(m.TryShowRewardVideo("lose_gift", "gift"));
    // The started event raised by the request is dropped before a frame can deliver it, so the
    // request at 10 remains the start of the gap, which ends at 10 + 30 = 40.
    Events::Reset();  // the ad never opens nor closes
    RunTo(40);
    EXPECT_FALSE(m.CanDisplayRewarded());
    RunTo(40 + kStep);
    EXPECT_TRUE(m.CanDisplayRewarded());
    EXPECT_EQ(service->calls.back(), "IsRewardedVideoAdAvailable");
}

TEST_F(AdsTest, TheQueriesAskTheServiceOnlyWhenTheirOwnConditionsHold) {
    AdsManager& m = MakeManager(30, 0);
    // Set-up has already recorded a LoadBanner call, which must go before an empty list can prove
    // anything.
    service->calls.clear();
    m.pacing.InterstitialEnabled = false;
    m.pacing.RewardedEnabled = false;
    EXPECT_FALSE(m.CanDisplayInterstitial());
    EXPECT_FALSE(m.CanDisplayRewarded());
    EXPECT_TRUE(service->calls.empty());

    m.pacing.InterstitialEnabled = true;
    service->available = false;
    EXPECT_FALSE(m.CanDisplayInterstitial());
    EXPECT_EQ(service->calls, std::vector<std::string>{"IsInterstitialAvailable"});
}

TEST_F(AdsTest, AdsDisabledRefusesEverythingAndCallsNothing) {
    // With gap and delay at 0, pacing refuses nothing, so the refusals come from the disabled ads.
    // The flag has to be in place before set-up, which would otherwise load a banner.
    AdsManager& m = MakeManager(0, 0, false);
    scene.Step(kStep);
    EXPECT_FALSE(m.CanDisplayInterstitial());
    EXPECT_FALSE(m.CanDisplayRewarded());
    EXPECT_FALSE(m.CanDisplayBanner());
    EXPECT_FALSE(m.TryShowInterstitial("between_levels"));
    EXPECT_FALSE(m.TryShowRewardVideo("lose_gift"));
    EXPECT_FALSE(m.LoadBanner({1, 0, 0, 1}));
    scene.Step(kStep);
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(AdsTest, SetUpLoadsAWhiteBannerAndShowsItOnceLoaded) {
    AdsManager& m = MakeManager(30, 0);
    EXPECT_EQ(service->calls, std::vector<std::string>{"LoadBanner"});
    EXPECT_EQ(service->bannerColor, (engine::Color{1, 1, 1, 1}));
    // LoadBanner has raised the loaded event, and this step delivers it; the manager answers with
    // ShowBanner.
    scene.Step(kStep);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"LoadBanner", "ShowBanner"}));

    EXPECT_TRUE(m.LoadBanner({0, 0, 0, 0.5f}));
    EXPECT_EQ(service->bannerColor, (engine::Color{0, 0, 0, 0.5f})) << "only the all-zero colour turns white";
}

class TimeScaleTest : public AdsTest, public ::testing::WithParamInterface<float> {};

TEST_P(TimeScaleTest, AFullScreenAdFreezesTheGameAndRestoresTheScaleOfItsRequest) {
    const float scale = GetParam();
    AdsManager& m = MakeManager(0, 0);
    scene.time.timeScale = scale;
    ASSERT_TRUE(m.TryShowInterstitial("between_levels", "after_reward"));
    EXPECT_EQ(service->calls.back(), "ShowInterstitial between_levels after_reward");
    scene.Step(kStep);  // show succeeded
    EXPECT_EQ(scene.time.timeScale, 0);
    const float frozenAt = scene.time.time;
    // A full second passes on the unscaled clock, so scaled time standing still is the effect of
    // the ad and not of missing steps.
    RunTo(scene.time.unscaledTime + 1);
    EXPECT_EQ(scene.time.time, frozenAt);
    CloseAt(scene.time.unscaledTime + kStep, Events::onInterstitialAdClosedEvent);
    EXPECT_EQ(scene.time.timeScale, scale);
}

// 0: an ad asked for while the game is paused leaves it paused.
INSTANTIATE_TEST_SUITE_P(Ads, TimeScaleTest, ::testing::Values(1.0f, 0.5f, 0.0f),
                         [](const auto& info) { return testsupport::CaseName("time scale " + ::testing::PrintToString(info.param)); });

TEST_F(AdsTest, ARewardedVideoFreezesFromItsStartToItsClose) {
    AdsManager& m = MakeManager(0, 0);
    ASSERT_TRUE(m.TryShowRewardVideo("lose_gift"));
    scene.Step(kStep);
    EXPECT_EQ(scene.time.timeScale, 0);
    CloseAt(scene.time.unscaledTime + kStep, Events::onRewardedVideoAdClosedEvent);
    EXPECT_EQ(scene.time.timeScale, 1);
}

TEST_F(AdsTest, AClosedEventBeforeAnyRequestLeavesTheScaleAlone) {
    MakeManager(0, 0);
    scene.time.timeScale = 0.25f;
    // Without a request there is no remembered scale to restore. A starting value of 0.25 would
    // reveal a reset to either 0 or 1.
    CloseAt(1, Events::onInterstitialAdClosedEvent);
    EXPECT_EQ(scene.time.timeScale, 0.25f);
}

TEST_F(AdsTest, OneManagerSurvivesSceneLoadsAndASecondDestroysItself) {
    AdsManager& first = MakeManager(0, 0);
    // The weak handle turns false once its manager is destroyed, so the check below needs no
    // access to the dead object.
    engine::Weak<AdsManager> second = &MakeManager(0, 0);
    scene.Step(kStep);
    EXPECT_FALSE(second) << "the second one is gone";
    EXPECT_EQ(service->calls, (std::vector<std::string>{"LoadBanner", "ShowBanner"})) << "only the first set up";
    // The service's object is marked to outlive the unload. The test puts no such mark on the
    // manager, so its survival comes from its own set-up.
    service->gameObject().dontDestroyOnLoad = true;
    scene.Unload();
    EXPECT_EQ(scene.FindObjectOfType<AdsManager>(), &first);
}

}  // namespace
}  // namespace adstest
