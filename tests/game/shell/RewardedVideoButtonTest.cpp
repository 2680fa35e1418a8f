/*
 * Checks when a rewarded-video button pays out and what becomes of its pressable button
 * afterwards. A click goes from onClick through the RewardedVideoButton to the shared service, and
 * the service's reward comes back out as the Rewarded event, which the tests record. All of this
 * happens before Invoke returns, so results are read at once and the scene is not stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "framework/RewardedVideoButton.h"
#include "shell/RewardedVideoService.h"

namespace {

// A window's panel holding the rewarded-video button component, and the pressable button below
// it, on the service that rewards at once; wired while the window is closed, then opened.
class RewardedVideoButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = scene.Create("Panel");
        panel->SetActive(false);
        buttonObject = scene.Create("Gift Button", &panel->transform());
        button = buttonObject->AddComponent<engine::Button>();
        gift = panel->AddComponent<framework::RewardedVideoButton>();
        gift->placement = "lose_gift";
        gift->button = button;
        gift->SetService(service);
        gift->Rewarded.AddListener([this](int amount) { rewards.push_back(amount); });
        panel->SetActive(true);
    }
    // Closing and opening the panel starts a new opening, which makes a used rewardOnce button
    // available again.
    void Reopen() {
        panel->SetActive(false);
        panel->SetActive(true);
    }

    engine::Scene scene;
    std::shared_ptr<RewardedVideoService> service = std::make_shared<RewardedVideoService>();
    engine::GameObject* panel = nullptr;
    engine::GameObject* buttonObject = nullptr;
    engine::Button* button = nullptr;
    framework::RewardedVideoButton* gift = nullptr;
    std::vector<int> rewards;
};

TEST_F(RewardedVideoButtonTest, RewardOnceGrantsOneRewardPerOpeningAndHidesTheButtonMeanwhile) {
    gift->rewardOnce = true;
    button->onClick.Invoke();
    EXPECT_EQ(rewards, std::vector<int>{1});
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_FALSE(gift->Show()) << "used up for this opening";
    // The placement matches, but this video was not started through the button, so its reward must
    // not be passed on.
    service->ShowRewardedVideo("lose_gift");
    EXPECT_EQ(rewards, std::vector<int>{1}) << "a video shown by someone else grants nothing more";

    Reopen();
    EXPECT_TRUE(buttonObject->activeSelf());
    EXPECT_TRUE(button->interactable);
    button->onClick.Invoke();
    EXPECT_EQ(rewards, (std::vector<int>{1, 1}));
}

// The fixture leaves rewardOnce untouched, so this covers the default. Two clicks give two
// rewards, and the video for another placement adds none although the service completes it too.
TEST_F(RewardedVideoButtonTest, WithoutRewardOnceEveryClickIsRewardedAndOtherPlacementsAreNot) {
    button->onClick.Invoke();
    button->onClick.Invoke();
    service->ShowRewardedVideo("elsewhere");
    EXPECT_EQ(rewards, (std::vector<int>{1, 1}));
    EXPECT_TRUE(buttonObject->activeSelf());
    EXPECT_TRUE(button->interactable);
}

// Here the component sits on the same object as its button, so hiding that object would deactivate
// the component along with it.
TEST_F(RewardedVideoButtonTest, ARewardOnceButtonOnItsOwnObjectTurnsUninteractableInsteadOfHiding) {
    engine::GameObject* own = scene.Create("Own Button");
    own->SetActive(false);
    auto* ownButton = own->AddComponent<engine::Button>();
    auto* ownGift = own->AddComponent<framework::RewardedVideoButton>();
    ownGift->placement = "own";
    ownGift->button = ownButton;
    ownGift->rewardOnce = true;
    ownGift->SetService(service);
    int granted = 0;
    ownGift->Rewarded.AddListener([&](int amount) { granted += amount; });
    own->SetActive(true);
    ownButton->onClick.Invoke();
    // The amounts are summed, so a second reward would raise granted to 2.
    ownButton->onClick.Invoke();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(ownButton->interactable);
}

}  // namespace
