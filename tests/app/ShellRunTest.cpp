// The program's start and its way back after a loss, through taps on the screen: the splash,
// the loading screen, the menu over the held battle, a tap to play, a level the enemy wins,
// the lose window, RETRY, the loading screen and the menu again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/UINode.h"
#include "framework/Window.h"
#include "engine/audio/Audio.h"
#include "shell/GameController.h"
#include "sound/GameSounds.h"
#include "shell/SplashScreenController.h"

namespace apptest {
namespace {

using ShellRun = AppFixture;

// What the screen shows after a frame, in the words of the test.
std::string Showing(engine::Scene& scene) {
    if (scene.FindObjectOfType<SplashScreenController>()) return "splash";
    if (const framework::LoadingManager* loading = framework::LoadingManager::Existing(); loading && loading->IsLoading())
        return "loading";
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::UINode* node = nullptr;
    if (!ui) return "none";
    if (ui->GetNode("LoseScreen", node) && static_cast<framework::Window*>(node)->IsOpen()) return "lose";
    if (ui->GetNode("MenuTouchArea", node) && node->IsVisible()) return "menu";
    if (ui->GetNode("GameplayLayer", node) && node->IsVisible()) return "game";
    return "none";
}

// Nobody places a card: the enemy's waves take the player's base. The headless run's pilot
// taps the menu's touch area and RETRY where a person would.
TEST_F(ShellRun, TheMenuLeadsIntoTheGameAndALostLevelBackThroughRetry) {
    Options options;
    options.headless = true;
    options.skipTutorial = true;
    options.noAds = true;
    options.seconds = 600;
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    std::vector<std::string> seen;
    float clockInMenu = -1;
    run->Play([&] {
        const std::string now = Showing(run->scene());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now == "menu") {
            if (clockInMenu < 0) clockInMenu = run->scene().time.time;
            EXPECT_EQ(run->scene().time.time, clockInMenu) << "the battle waits under the menu";
        } else {
            clockInMenu = -1;
        }
        // Back in the menu after the loss: the way round is complete.
        return std::count(seen.begin(), seen.end(), "menu") == 2;
    });
    std::erase(seen, "none");
    const std::vector<std::string> expected{"splash", "loading", "menu", "game", "lose", "loading", "menu"};
    EXPECT_EQ(seen, expected) << ::testing::PrintToString(seen);
    ASSERT_GE(run->levels().Records().size(), 1u);
    const LevelRecord lost = run->levels().Records().front();
    EXPECT_EQ(lost.outcome, LevelRecord::Outcome::Loss) << FormatLevelRecord(lost);
    EXPECT_EQ(lost.placed, 0);
    EXPECT_GT(lost.seconds, 0);
    EXPECT_EQ(Logged("Level Lost"), 1);
}

// Lost twice and retried twice: the second battle is a new scene, and nothing of the first
// (its damage numbers in flight, its clock) reaches into it; only the levels played are records.
TEST_F(ShellRun, ALevelLostTwiceIsTwoLossesAndNothingOfTheOldBattleOutlivesIt) {
    Options options;
    options.headless = true;
    options.skipTutorial = true;
    options.noAds = true;
    options.seconds = 600;
    engine::Random::Seed(2);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    run->Play([&] { return Logged("Level Lost") == 2 && Showing(run->scene()) == "menu"; });
    std::vector<LevelRecord> records = run->levels().Records();
    std::erase_if(records, [](const LevelRecord& r) { return r.outcome == LevelRecord::Outcome::Unfinished; });
    ASSERT_EQ(records.size(), 2u);
    for (const LevelRecord& r : records) {
        EXPECT_EQ(r.outcome, LevelRecord::Outcome::Loss) << FormatLevelRecord(r);
        EXPECT_GT(r.seconds, 10) << FormatLevelRecord(r) << ": a level the enemy won takes its waves' time";
    }
}

// A window opened with sound is heard on the interface group.
TEST_F(ShellRun, OpeningTheOptionsSoundsItsClick) {
    Options options;
    options.headless = true;
    options.skipTutorial = true;
    options.seconds = 10;
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    // One mixer per process: an earlier run in this process ended paused.
    engine::Audio::mixer().SetPaused(false);
    engine::Audio::SetSoundOn(true);
    run->Play([&] { return Showing(run->scene()) == "menu"; });
    GameController::Instance()->OpenOptions("test");
    int frames = 0;
    run->Play([&] { return ++frames == 2; });
    const engine::Mixer& mixer = engine::Audio::mixer();
    const int click = mixer.ClipId(GameSounds::kButtonClick);
    ASSERT_GE(click, 0);
    bool heard = false;
    for (int i = 0; i < engine::Mixer::kVoiceCap; ++i)
        heard |= mixer.voice(i).clip == click && mixer.voice(i).group == engine::AudioGroup::Interface;
    EXPECT_TRUE(heard);
    for (const std::string& error : log.errors) EXPECT_EQ(error.find("no sound named"), std::string::npos) << error;
}

}  // namespace
}  // namespace apptest
