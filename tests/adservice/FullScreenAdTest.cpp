/*
 * Exercises the full-screen ad and the banner against a game button that fills the screen behind
 * them. Taps go through the scene's input and not straight to a button, so the click count shows
 * which layer received each one. The set-up waits out the fill delay, so every test starts with
 * both kinds of ad available.
 */
#include "AdFixture.h"
#include "adservice/BannerStrip.h"
#include "adservice/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace adtest {
namespace {

// A game button covering the whole screen on an ordinary canvas, counting its clicks.
struct GameButton {
    engine::Button* button = nullptr;
    int clicks = 0;
};

class FullScreenAdTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        engine::GameObject* canvas = scene.Create<engine::RectTransform>("Game Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* go = scene.Create<engine::RectTransform>("Game Button", &canvas->transform());
        auto& rect = static_cast<engine::RectTransform&>(go->transform());
        // Anchors from corner to corner with a size delta of zero stretch the button over its
        // whole canvas, so a tap anywhere that nothing else takes will count.
        rect.SetAnchors(engine::Vec2(0), engine::Vec2(1));
        rect.SetSizeDelta(engine::Vec2(0));
        go->AddComponent<engine::Image>();
        game.button = go->AddComponent<engine::Button>();
        game.button->onClick.AddListener([this] { ++game.clicks; });
        Seconds(2);
    }
    FullScreenAd& ad() { return *service->fullScreenAd; }
    GameButton game;
};

TEST_F(FullScreenAdTest, CountsDownThenOffersItsCloseButton) {
    service->ShowInterstitial("between_levels");
    EXPECT_TRUE(ad().IsOpen());
    EXPECT_EQ(ad().message->text(), "first");
    EXPECT_EQ(ad().countdown->text(), "Close in 3");
    EXPECT_FALSE(ad().closeButton->gameObject().activeSelf());
    // Half a second is left of the three, and the label still says 1: the countdown rounds up.
    Seconds(2.5f);
    EXPECT_EQ(ad().countdown->text(), "Close in 1");
    ad().Close();
    EXPECT_TRUE(ad().IsOpen()) << "no closing before the countdown ends";
    Seconds(0.5f);
    EXPECT_TRUE(ad().closeButton->gameObject().activeSelf());
    EXPECT_FALSE(ad().countdown->gameObject().activeSelf());

    // The closed event has already been delivered when Tap returns, since its last frame is a full
    // scene step; the log needs no further one.
    Tap(ad().closeButton->transform());
    EXPECT_FALSE(ad().IsOpen());
    EXPECT_EQ(log.back(), "interstitial-closed:DefaultInterstitial");
    EXPECT_EQ(game.clicks, 0) << "the tap on the close button is the ad's";
}

TEST_F(FullScreenAdTest, TakesEveryTapWhileUpAndNoneOnceClosed) {
    Tap(game.button->transform());
    EXPECT_EQ(game.clicks, 1);
    service->ShowInterstitial("between_levels");
    // The same spot counted a click a moment ago, so an unchanged count means the ad took the tap.
    Tap(game.button->transform());
    EXPECT_EQ(game.clicks, 1);
    Seconds(3);
    ad().Close();
    Tap(game.button->transform());
    EXPECT_EQ(game.clicks, 2);
}

TEST_F(FullScreenAdTest, EachShowingBringsTheNextHouseMessage) {
    // With two messages the third showing wraps round to the first. The wait in each pass refills
    // the rewarded ad that the previous pass used up.
    for (const char* expected : {"first", "second", "first"}) {
        Seconds(2);
        service->ShowRewardedVideoAd("lose_gift");
        EXPECT_EQ(ad().message->text(), expected);
        Seconds(3);
        ad().Close();
    }
}

TEST_F(FullScreenAdTest, TheBannerNeverTakesATapFromTheGameBeneathIt) {
    service->LoadBanner({1, 1, 1, 1});
    Seconds(1.1f);
    service->ShowBanner();
    ASSERT_TRUE(service->banner->Shown());
    // Aimed at the centre of the strip itself, yet the click is counted by the game button under
    // it.
    Tap(service->banner->strip->transform());
    EXPECT_EQ(game.clicks, 1);
    EXPECT_LT(service->banner->line->color().r, 0.5f) << "dark text on a white banner";
}

}  // namespace
}  // namespace adtest
