/*
 * Drives the ad service through simulated time and checks both its state and the events it raises.
 * Availability and banner visibility are read from the service directly, while events sit in a
 * queue until a scene step delivers them to the fixture's log. Most tests therefore step the scene
 * once after a show or close before they read the log. The fixture's delays set the waits: 2 s to
 * fill, 1 s for the banner, 3 s until a full-screen ad may close.
 */
#include <thread>

#include "AdFixture.h"
#include "adservice/BannerStrip.h"
#include "adservice/FullScreenAd.h"

namespace adtest {
namespace {

TEST_F(AdTest, EachKindFillsItsDelayAfterItsLastLoad) {
    EXPECT_FALSE(service->IsInterstitialAvailable());
    EXPECT_FALSE(service->IsRewardedVideoAdAvailable());
    // At 1/64 s a step, this runs 127 steps of the 128 that make the 2 s fill, so the next step is
    // the exact boundary.
    Seconds(2 - kStep);
    EXPECT_FALSE(service->IsInterstitialAvailable());
    Seconds(kStep);
    EXPECT_TRUE(service->IsInterstitialAvailable());
    EXPECT_TRUE(service->IsRewardedVideoAdAvailable());

    // While one is up neither kind can show; after its close only its own kind reloads.
    service->ShowInterstitial("between_levels", "after_reward");
    EXPECT_FALSE(service->IsInterstitialAvailable());
    EXPECT_FALSE(service->IsRewardedVideoAdAvailable());
    Seconds(3);
    service->fullScreenAd->Close();
    EXPECT_FALSE(service->IsInterstitialAvailable());
    EXPECT_TRUE(service->IsRewardedVideoAdAvailable());
    // The interstitial's 2 s fill counts from its close, not from the show 3 s earlier; otherwise
    // it would have been ready at the close.
    Seconds(2);
    EXPECT_TRUE(service->IsInterstitialAvailable());
}

TEST_F(AdTest, FullScreenAdsRaiseTheirEventsWithTheirPlacementId) {
    Seconds(2);
    service->ShowInterstitial("between_levels", "after_reward");
    EXPECT_TRUE(log.empty()) << "raised events wait for the frame's delivery";
    scene.Step(kStep);
    Seconds(3);
    service->fullScreenAd->Close();
    scene.Step(kStep);
    service->ShowRewardedVideoAd("lose_gift");  // no id: the default placement
    scene.Step(kStep);
    // The step above already used one of the video's 192 steps and this runs 190 more, leaving the
    // last for the reward.
    Seconds(3 - 2 * kStep);  // a step short of its end
    EXPECT_EQ(log.back(), "rewarded-started:DefaultRewardedVideo") << "no reward before the end";
    Seconds(kStep);
    EXPECT_EQ(log.back(), "rewarded:DefaultRewardedVideo") << "watched to the end";
    // Stays open well past the end before closing, so a reward repeated per frame or granted again
    // by the close would show in the log.
    Seconds(2);
    service->fullScreenAd->Close();
    scene.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial-shown:after_reward", "interstitial-closed:after_reward",
                                             "rewarded-started:DefaultRewardedVideo", "rewarded:DefaultRewardedVideo",
                                             "rewarded-closed:DefaultRewardedVideo"}))
        << "an interstitial rewards nothing, and a video rewards once";
}

// Both requests come before the first fill, and the second that follows gives a wrongly queued
// event time to reach the log.
TEST_F(AdTest, AShowThatIsNotAvailableDoesNothing) {
    service->ShowInterstitial("between_levels");
    service->ShowRewardedVideoAd("lose_gift");
    Seconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(service->fullScreenAd->IsOpen());
    EXPECT_FALSE(service->FullScreenShowing());
}

TEST_F(AdTest, TheBannerLoadsInItsDelayAndShowsOnlyOnceLoaded) {
    // Asked for before any load, and again below while loading; neither request is remembered, so
    // the banner stays hidden once loaded until a fresh ShowBanner.
    service->ShowBanner();
    service->LoadBanner({0.2f, 0.1f, 0.5f, 1});
    service->ShowBanner();
    Seconds(1 - kStep);
    EXPECT_FALSE(service->banner->Shown());
    EXPECT_TRUE(log.empty());
    Seconds(2 * kStep);  // loaded in one frame, delivered at that frame's fixed point
    EXPECT_EQ(log, std::vector<std::string>{"banner-loaded:DefaultBanner"});
    EXPECT_FALSE(service->banner->Shown()) << "loading does not show";
    service->ShowBanner();
    EXPECT_TRUE(service->banner->Shown());
    service->HideBanner();
    EXPECT_FALSE(service->banner->Shown());
}

TEST_F(AdTest, AShownBannerIsDrawnOnlyWhileTheGameHasRoomForIt) {
    service->LoadBanner({1, 1, 1, 1});
    // Rounds to 70 steps, past the 64 that the banner load takes.
    Seconds(1.1f);
    engine::GameObject* second = scene.Create("Second Room");
    second->AddComponent<BannerRoom>();
    service->ShowBanner();
    ASSERT_TRUE(service->banner->Shown());
    room->gameObject().SetActive(false);
    EXPECT_TRUE(service->banner->Shown()) << "one room is left";
    second->SetActive(false);
    EXPECT_FALSE(service->banner->Shown());
    room->gameObject().SetActive(true);
    EXPECT_TRUE(service->banner->Shown()) << "still asked to show";
    service->HideBanner();
    // Switching the room off and on replays the change that brought the banner back above, now
    // with the request withdrawn by HideBanner.
    room->gameObject().SetActive(false);
    room->gameObject().SetActive(true);
    EXPECT_FALSE(service->banner->Shown()) << "a room does not show a hidden banner";
    service->ShowBanner();
    // The second room is still inactive, so destroying this one leaves no room at all even though
    // the banner is asked to show.
    scene.Destroy(&room->gameObject());
    scene.Step(kStep);
    EXPECT_FALSE(service->banner->Shown()) << "a destroyed room is gone";
}

TEST_F(AdTest, AnEventRaisedOffTheMainThreadIsDeliveredOnIt) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> deliveredOn;
    Events::onInterstitialAdClosedEvent.AddListener([&](const AdInfo&) { deliveredOn.push_back(std::this_thread::get_id()); });
    std::thread worker([] { Events::Raise(Events::onInterstitialAdClosedEvent, {"from_worker", AdType::Interstitial, ""}); });
    // Joining first means the worker has finished raising, so the empty list proves the event was
    // queued rather than delivered on the worker, and the list is read without a race.
    worker.join();
    EXPECT_TRUE(deliveredOn.empty());
    EXPECT_EQ(Events::queuedCount(), 1u);
    scene.Step(kStep);
    EXPECT_EQ(deliveredOn, std::vector<std::thread::id>{main});
    EXPECT_EQ(log, std::vector<std::string>{"interstitial-closed:from_worker"});
}

TEST_F(AdTest, DeliveryComesAfterTheFramesUpdatesAndBeforeItsRoutines) {
    // A handler that freezes the game must do so before the frame's scaled waits run.
    Seconds(2);
    // Runs during delivery, so the zero time scale checked at the end also proves that the handler
    // ran within the asking frame.
    Events::onInterstitialAdShowSucceededEvent.AddListener([this](const AdInfo&) { scene.time.timeScale = 0; });
    struct Asker : engine::Component {
        AdService* service = nullptr;
        void Update() override {
            // The pointer is assigned after AddComponent, hence the null check; clearing it
            // afterwards limits the component to one request.
            if (service) service->ShowInterstitial("between_levels");
            service = nullptr;
        }
    };
    scene.Create("Asker")->AddComponent<Asker>()->service = service;
    scene.Step(kStep);  // the asker starts
    scene.Step(kStep);  // it asks; the event is delivered in the same frame
    EXPECT_EQ(log, std::vector<std::string>{"interstitial-shown:DefaultInterstitial"});
    EXPECT_EQ(scene.time.timeScale, 0);
}

}  // namespace
}  // namespace adtest
