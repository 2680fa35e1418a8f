#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AppFixture.h"
#include "BalanceReport.h"
#include "battle/SaveManager.h"
#include "engine/Calendar.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/UINode.h"
#include "framework/Window.h"
#include "shell/EndGameWindow.h"
#include "shell/training/TrainingYard.h"

namespace apptest {
namespace {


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
    const auto* end = dynamic_cast<const EndGameWindow*>(&window);
    const engine::Text* label = end ? end->m_rewardsLabel.get() : nullptr;
    return label && label->gameObject().activeInHierarchy() ? label->text() : "";
}

// One visit of the yard: from the battle's menu the bot presses TRAINING, runs the yard through
// every coin to the flag with the joystick, and takes NEXT on the win window back to the
// battle's menu. A new run of the program each time, on the test's save.
struct Visit {
    bool trained = false;
    std::string rewardLine;
    int coinsInMenu = -1, coinsAtWin = -1, coinsBack = -1;
};

class TrainingProgram : public AppFixture {
protected:
    void TearDown() override {
        engine::Calendar::SetSource(nullptr);
        AppFixture::TearDown();
    }

    Visit ClearTheYard() {
        Options options;
        options.headless = true;
        options.autoplay = true;
        options.training = true;
        options.skipTutorial = true;
        options.noAds = true;
        options.seconds = 300;
        run = std::make_unique<GameRun>(options, Assets(), nullptr, Autoplay::Settings{false, false, false});
        Visit visit;
        run->Play([&] {
            engine::Scene& scene = run->scene();
            if (scene.name() == "Battle" && !visit.trained && MenuShown(scene)) visit.coinsInMenu = run->coins();
            if (scene.name() == "Training") visit.trained = true;
            if (framework::Window* win = OpenWindow(scene, "WinScreen"); win && visit.rewardLine.empty()) {
                visit.rewardLine = RewardLine(*win);
                visit.coinsAtWin = run->coins();
            }
            return visit.trained && scene.name() == "Battle" && MenuShown(scene);
        });
        EXPECT_EQ(run->scene().name(), "Battle");
        if (SaveManager* save = SaveManager::THIS()) visit.coinsBack = save->saveData.coinCount;
        run.reset();
        return visit;
    }
};

constexpr int kPicked = 4 * TrainingYard::coinValue;  // the pilot runs through all four coins

TEST_F(TrainingProgram, EveryClearPaysItsCoinsAndTheRewardByTheFirstRule) {
    Assets().game->earnings.yardOncePerDay = false;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const Visit v = ClearTheYard();
        ASSERT_TRUE(v.trained) << "TRAINING was never pressed";
        EXPECT_EQ(v.rewardLine, "+25");
        EXPECT_EQ(v.coinsAtWin, v.coinsInMenu + kPicked + 25);
        EXPECT_EQ(v.coinsBack, v.coinsAtWin) << "the battle's record holds what the yard's paid";
    }
    EXPECT_EQ(Logged("Training Win"), 2);
    EXPECT_EQ(Logged("Training Lost"), 0);
}

// The yard pays once a day: the first clear its coins and reward together, a second the same day
// nothing ("come back tomorrow"), and the next day pays again.
TEST_F(TrainingProgram, OnlyTheFirstClearOfEachDayPays) {
    Assets().game->earnings.yardOncePerDay = true;
    std::int32_t today = 20000;
    engine::Calendar::SetSource([&today] { return today; });
    const std::string paid = "+" + std::to_string(25 + kPicked);
    struct Step {
        std::int32_t day;
        const char* line;
        int gain;
    };
    const Step steps[] = {{20000, paid.c_str(), 25 + kPicked}, {20000, "COME BACK TOMORROW", 0}, {20001, paid.c_str(), 25 + kPicked}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day);
        today = step.day;
        const Visit v = ClearTheYard();
        ASSERT_TRUE(v.trained);
        EXPECT_EQ(v.rewardLine, step.line);
        EXPECT_EQ(v.coinsAtWin, v.coinsInMenu + step.gain);
        EXPECT_EQ(v.coinsBack, v.coinsAtWin);
    }
    EXPECT_EQ(Logged("Training Win, paid already today"), 1);
    std::string error;
    std::optional<SaveData> stored = SaveData::FromJson(engine::Prefs::GetString("SaveData", ""), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_TRUE(stored->yardPaid == (DailyCount{20001, 1}));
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
