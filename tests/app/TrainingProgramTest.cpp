#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AppFixture.h"
#include "BalanceReport.h"
#include "battle/SaveManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/UINode.h"
#include "framework/Window.h"
#include "shell/training/TrainingYard.h"

namespace apptest {
namespace {

using TrainingProgram = AppFixture;

framework::Window* OpenWindow(engine::Scene& scene, const char* id) {
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::UINode* node = nullptr;
    if (!ui || !ui->GetNode(id, node)) return nullptr;
    auto* window = static_cast<framework::Window*>(node);
    return window->IsOpen() ? window : nullptr;
}

bool MenuShown(engine::Scene& scene) {
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::UINode* node = nullptr;
    const framework::LoadingManager* loading = framework::LoadingManager::Existing();
    return ui && ui->GetNode("MenuTouchArea", node) && node->IsVisible() && !(loading && loading->IsLoading());
}

std::string RewardLine(const framework::Window& window) {
    std::vector<engine::Text*> texts;
    window.gameObject().GetComponentsInChildren<engine::Text>(texts);
    for (const engine::Text* text : texts)
        if (!text->text().empty() && text->text().front() == '+') return text->text();
    return "";
}

// From the battle's menu the bot presses TRAINING, runs the yard through every coin to the flag
// with the joystick, and takes NEXT on the win window back to the battle's menu.
TEST_F(TrainingProgram, FromTheMenuThroughTheYardToTheWinWindowAndBackToTheBattle) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.training = true;
    options.skipTutorial = true;
    options.noAds = true;
    options.seconds = 300;
    run = std::make_unique<GameRun>(options, Assets(), nullptr, Autoplay::Settings{false, false, false});
    int coinsInMenu = -1, coinsAtWin = -1;
    std::string reward;
    bool trained = false;
    run->Play([&] {
        engine::Scene& scene = run->scene();
        if (scene.name() == "Battle" && !trained && MenuShown(scene)) coinsInMenu = run->coins();
        if (scene.name() == "Training") trained = true;
        if (framework::Window* win = OpenWindow(scene, "WinScreen"); win && reward.empty()) {
            reward = RewardLine(*win);
            coinsAtWin = run->coins();
        }
        return trained && scene.name() == "Battle" && MenuShown(scene);
    });
    ASSERT_TRUE(trained) << "TRAINING was never pressed";
    EXPECT_EQ(reward, "+25");
    const int picked = 4 * TrainingYard::coinValue;  // the pilot runs through all four coins
    EXPECT_EQ(coinsAtWin, coinsInMenu + picked + 25);
    EXPECT_EQ(run->scene().name(), "Battle");
    ASSERT_NE(SaveManager::THIS(), nullptr);
    EXPECT_EQ(SaveManager::THIS()->saveData.coinCount, coinsAtWin) << "the battle's coin counter is the same wallet";
    EXPECT_EQ(run->coins(), coinsAtWin);
    EXPECT_EQ(Logged("Training Win"), 1);
    EXPECT_EQ(Logged("Training Lost"), 0);
}

// Coins enough for an upgrade wait until the player has left the menu: a shop opened over the
// menu would take its taps, TRAINING among them.
TEST_F(TrainingProgram, ASaveWithCoinsToSpendStillVisitsTheYard) {
    SaveData save = BalanceReport::PlausibleSave(*Assets().game, 1, false);
    save.coinCount = 50;
    engine::Prefs::SetString(kSaveDataKey, save.ToJson());
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.training = true;
    options.skipTutorial = true;
    options.noAds = true;
    options.seconds = 120;
    run = std::make_unique<GameRun>(options, Assets(), nullptr, Autoplay::Settings{.placeCards = false, .takeRewards = false});
    bool trained = false;
    run->Play([&] {
        trained = trained || run->scene().name() == "Training";
        return trained;
    });
    EXPECT_TRUE(trained) << "TRAINING was never pressed";
    EXPECT_EQ(run->bot()->upgradesBought(), 0) << "the bot shopped on the menu instead of leaving it";
}

// Without a pilot nobody pushes the stick: the character stands at the start, for as long as
// the bot takes to reach the flag (the next test).
TEST_F(TrainingProgram, WithoutTheBotTheCharacterWaits) {
    ProgramOutput out = RunProgram({"--headless", "--scene", "Training", "--seconds", "15", "--save-dir", Path("s")});
    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_EQ(out.err.find("Training Win"), std::string::npos);
}

// Started straight in the yard with --scene, the bot still runs it to the flag.
TEST_F(TrainingProgram, TheSceneOptionStartsInTheYard) {
    ProgramOutput out = RunProgram({"--headless", "--autoplay", "--scene", "Training", "--seconds", "15", "--save-dir", Path("s")});
    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.err.find("Training Win"), std::string::npos) << out.err;
}

std::string WindowTitle(engine::Scene& scene, const char* id) {
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::UINode* node = nullptr;
    if (!ui || !ui->GetNode(id, node)) return "";
    std::vector<engine::Text*> texts;
    node->gameObject().GetComponentsInChildren<engine::Text>(texts, true);
    return texts.empty() ? "" : texts.front()->text();
}

// The yard says how to move until the first move, and that a fall was into the water (the
// battle's lose window keeps its own title).
TEST_F(TrainingProgram, TheMoveHintStandsUntilTheFirstMoveAndAFallIsCalledOne) {
    for (bool bot : {false, true}) {
        Options options;
        options.headless = true;
        options.autoplay = bot;
        options.scene = "Training";
        options.seconds = bot ? 15 : 3;
        run = std::make_unique<GameRun>(options, Assets(), nullptr);
        engine::Weak<engine::GameObject> hint;
        std::string loseTitle;
        run->Play([&] {
            if (run->scene().name() != "Training") return true;  // the win's NEXT leads back to the battle
            if (!hint) {
                hint = run->scene().Find("Move Hint");
                EXPECT_TRUE(hint) << "shown from the start";
                loseTitle = WindowTitle(run->scene(), "LoseScreen");
            }
            return false;
        });
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->activeSelf(), !bot) << (bot ? "gone after the first move" : "stands while nobody moves");
        EXPECT_EQ(loseTitle, "You fell in the water");
    }
    Options battle = Autoplayed(1);
    battle.seconds = 2;
    EXPECT_EQ(WindowTitle(Play(battle, 1).scene(), "LoseScreen"), "Your base has fallen");
}

}  // namespace
}  // namespace apptest
