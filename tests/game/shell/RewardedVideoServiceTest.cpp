/*
 * Records the events a RewardedVideoService raises and checks their order, their arguments and the
 * state the service reports. The fixture's listeners append one line per event to a shared log, so
 * a single comparison shows which events came, in which order and with what values. A whole video
 * plays inside ShowRewardedVideo, so nothing has to wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/RewardedVideoService.h"

namespace {

// Every event of the service written as one line each, in the order raised.
class RewardedVideoServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Builds a listener that logs its label and the placement. The label is held as a bare
        // pointer, which is fine for the string literals passed here because they outlive the
        // listener.
        auto placement = [this](const char* name) { return [this, name](const std::string& p) { log.push_back(std::string(name) + " " + p); }; };
        auto flag = [this](const char* name) { return [this, name](bool b) { log.push_back(std::string(name) + (b ? " true" : " false")); }; };
        service.OnRewardedVideoAdSuggested.AddListener(placement("suggested"));
        service.OnRewardedVideoAdStarted.AddListener(placement("started"));
        service.OnRewardedVideoAdOpened.AddListener(placement("opened"));
        service.OnRewardedVideoAdClicked.AddListener(placement("clicked"));
        service.OnRewardedVideoAdRewarded.AddListener([this](const std::string& reward, int amount, const std::string& p) {
            log.push_back("rewarded " + reward + " " + std::to_string(amount) + " " + p);
        });
        service.OnRewardedVideoAdClosed.AddListener(placement("closed"));
        service.OnRewardedVideoAdShowFailed.AddListener(placement("failed"));
        service.OnRewardedVideoAdShowingChanged.AddListener([this](bool showing) {
            log.push_back(std::string("showing ") + (showing ? "true" : "false"));
            // Asks the service from inside the event, so the test can compare what the query says
            // with the value being announced.
            showingReadInside.push_back(service.IsRewardedVideoAdShowing());
        });
        // No test expects an availability line, so an unexpected change would show up as a
        // mismatch in the log.
        service.OnRewardedVideoAvailabilityChanged.AddListener(flag("available"));
    }

    RewardedVideoService service;
    std::vector<std::string> log;
    std::vector<bool> showingReadInside;
};

TEST_F(RewardedVideoServiceTest, AShowPlaysTheSevenEventsOfASuccessfulVideoInsideTheCall) {
    EXPECT_TRUE(service.ShowRewardedVideo("lose_gift"));
    // The reward comes before the close and before showing turns false.
    EXPECT_EQ(log, (std::vector<std::string>{"clicked lose_gift", "opened lose_gift", "started lose_gift", "showing true",
                                             "rewarded lose_gift 1 lose_gift", "closed lose_gift", "showing false"}));
    // The placement stays stored after the video has closed.
    EXPECT_EQ(service.CurrentRewardedVideoAdPlacement(), "lose_gift");
    // The query reads false in both showing events, even the one that passes true, so a listener
    // has to take the state from the event's argument.
    EXPECT_EQ(showingReadInside, (std::vector<bool>{false, false}));
}

TEST_F(RewardedVideoServiceTest, ASuggestionRaisesOnlyItsOwnEvent) {
    service.InformAdVideoSuggested("lose_gift");
    EXPECT_EQ(log, std::vector<std::string>{"suggested lose_gift"});
    // A suggestion is not a show, so it leaves the current placement empty.
    EXPECT_TRUE(service.CurrentRewardedVideoAdPlacement().empty());
}

// Uses a service without the fixture, so each event is raised with no listener attached and the
// call must still succeed.
TEST(RewardedVideoServiceAloneTest, WithoutSubscribersAShowOnlyStoresItsPlacement) {
    RewardedVideoService service;
    EXPECT_TRUE(service.IsRewardedVideoAdAvailable());
    EXPECT_TRUE(service.ShowRewardedVideo("p"));
    EXPECT_EQ(service.CurrentRewardedVideoAdPlacement(), "p");
    EXPECT_FALSE(service.IsRewardedVideoAdShowing());
}

}  // namespace
