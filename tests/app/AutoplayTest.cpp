#include <algorithm>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "BalanceReport.h"
#include "MenuProgress.h"
#include "StateHash.h"
#include "battle/ActionManager.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "battle/UpgradeScreen.h"
#include "data/Upgrader.h"
#include "engine/ObjectPool.h"
#include "engine/GameObject.h"
#include "framework/GameUI.h"
#include "engine/ui/Text.h"
#include "hand/DeckManager.h"
#include "units/PoolManager.h"
#include "units/UnitManager.h"
#include "units/feedback/BrokenText.h"
#include "units/feedback/UILerper.h"

namespace apptest {
namespace {

using Outcome = LevelRecord::Outcome;

// Every pool of the battle, by name.
std::vector<std::pair<std::string, const engine::ObjectPool*>> Pools() {
    std::vector<std::pair<std::string, const engine::ObjectPool*>> pools;
    for (const auto& cluster : PoolManager::THIS()->poolClusters) pools.emplace_back(cluster.key, cluster.pool.get());
    for (const auto& cluster : UnitManager::THIS()->unitClusters) pools.emplace_back(cluster.displayName, cluster.pool.get());
    pools.emplace_back("cards", ActionManager::THIS()->deckManager->pool.get());
    pools.emplace_back("flying icons", UILerper::THIS()->pool.get());
    if (const engine::ObjectPool* numbers = BrokenText::Pool()) pools.emplace_back("damage numbers", numbers);
    return pools;
}

const SaveData& Save() { return SaveManager::THIS()->saveData; }

void SaveRecord(SaveData save) { engine::Prefs::SetString(kSaveDataKey, save.ToJson()); }

}  // namespace

using AutoplayRun = AppFixture;

// The bot wins the first level from a fresh save through drags, taps and painting, the win is
// logged and advances the saved level, and once the level is torn down every copy of every
// pool is back in it: nothing was lost or left out in play.
TEST_F(AutoplayRun, FirstThreeLevelsFromAFreshSave) {
    GameRun& game = Play(Autoplayed(3), 2024);
    std::vector<LevelRecord> levels = game.levels().Records();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].outcome, Outcome::Win) << FormatLevelRecord(levels[0]);
    EXPECT_GT(levels[0].placed, 0);
    EXPECT_GE(levels[0].coins, UnitManager::kBaseCoins) << "the enemy base's burst lands in the counter";
    int wins = 0;
    for (const LevelRecord& r : levels) wins += r.outcome == Outcome::Win ? 1 : 0;
    EXPECT_EQ(Logged("Level Win"), wins);
    EXPECT_EQ(Logged("Level Lost"), 3 - wins);
    EXPECT_EQ(Save().levelIndex, wins);
    EXPECT_GT(game.bot()->drags(), 0);
    EXPECT_GT(game.bot()->taps(), 0);
    EXPECT_GT(game.bot()->paints(), 0);

    GameManager::THIS()->Deconstruct();
    // The fallen wait out their death on real time; coins and numbers finish their flights.
    for (int i = 0; i < 5 * 60; ++i) game.scene().Step(GameRun::kHeadlessStep);
    for (const auto& [name, pool] : Pools()) {
        EXPECT_EQ(pool->countActive(), 0) << name;
        EXPECT_GT(pool->countAll(), 0) << name;
    }
}

// Left alone, the player's base falls: the loss is recorded and logged, the same level starts
// again at once, and nothing of the progress changes.
TEST_F(AutoplayRun, WithoutTheBotTheBaseFallsAndTheSameLevelStartsAgain) {
    Options alone;
    alone.levels = 1;
    alone.skipTutorial = true;  // the guided battle would hold the clock for a player who never comes
    GameRun& game = Play(alone, 5);
    std::vector<LevelRecord> levels = game.levels().Records();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].outcome, Outcome::Loss);
    EXPECT_EQ(levels[0].placed, 0);
    EXPECT_EQ(levels[1].level, 1);
    EXPECT_EQ(levels[1].outcome, Outcome::Unfinished);
    EXPECT_EQ(Logged("Level Lost"), 1);
    EXPECT_EQ(Save().levelIndex, 0);
    EXPECT_EQ(Save().coinCount, levels[0].coins);
    EXPECT_EQ(UIManager::THIS()->levelText->text(), "LEVEL 1");
    EXPECT_EQ(game.bot(), nullptr);
}

// The label and the menu show the level's own number past the authored schedules, and the menu
// the stars won so far; a win's stars reach the record and the save.
TEST_F(AutoplayRun, TheRealLevelAndTheStarsAreShown) {
    SaveData save = BalanceReport::PlausibleSave(*Assets().game, 10, false);
    save.levelStars = {3, 2};
    SaveRecord(std::move(save));
    Options alone;
    alone.levels = 1;
    alone.skipTutorial = true;
    GameRun& game = Play(alone, 5);
    EXPECT_EQ(UIManager::THIS()->levelText->text(), "LEVEL 11");
    EXPECT_EQ(game.scene().FindObjectOfType<MenuProgress>()->text->text(), "LEVEL 11   \u2605 5");
    EXPECT_EQ(game.levels().Records()[0].level, 11);
    // The lose window that followed, and the win window, name the level too.
    auto* ui = game.scene().FindObjectOfType<framework::GameUI>();
    for (const char* id : {"LoseScreen", "WinScreen"}) {
        SCOPED_TRACE(id);
        framework::UINode* node = nullptr;
        ASSERT_TRUE(ui && ui->GetNode(id, node));
        std::vector<engine::Text*> texts;
        node->gameObject().GetComponentsInChildren<engine::Text>(texts, true);
        EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::Text* t) { return t->text() == "LEVEL 11"; }));
    }
}

TEST_F(AutoplayRun, AWinsStarsAreRecordedAndSaved) {
    GameRun& game = Play(Autoplayed(1), 2024);
    std::vector<LevelRecord> levels = game.levels().Records();
    ASSERT_EQ(levels[0].outcome, Outcome::Win) << FormatLevelRecord(levels[0]);
    EXPECT_GE(levels[0].stars, 1);
    EXPECT_LE(levels[0].stars, 3);
    EXPECT_GT(levels[0].baseLeft, 0.0f);
    EXPECT_EQ(Save().BestStars(0), levels[0].stars);
    EXPECT_FALSE(levels[0].boss);
}

// At the start of a level with coins to spend, the bot opens the upgrade screen with its
// toggle, buys the lowest-level card each time through the screen's own buttons, and closes
// the screen again, which lets the game run on.
TEST_F(AutoplayRun, BuysUpgradesThroughTheUpgradeScreen) {
    SaveData save = BalanceReport::PlausibleSave(*Assets().game, 0, false);
    // The authored price of a level-1 card, three times, and 2 left over.
    const std::int32_t price = Upgrader::Price(*(*save._PlayerDeck->_Cards)[0], Assets().game->constants.growth);
    save.coinCount = 3 * price + 2;
    SaveRecord(std::move(save));
    Options shopping;
    shopping.autoplay = true;
    shopping.seconds = 4.6;  // 1.6 of them before the battle, at the splash and the menu
    shopping.skipTutorial = true;
    ::Autoplay::Settings shopper;
    shopper.placeCards = false;
    GameRun& game = Play(shopping, 9, shopper);

    EXPECT_EQ(game.bot()->upgradesBought(), 3);
    EXPECT_EQ(Save().coinCount, 2);
    const auto& cards = *Save()._PlayerDeck->_Cards;
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->level, i < 3 ? 2 : 1) << i;
    EXPECT_FALSE(UpgradeScreen::THIS()->Opened());
    EXPECT_EQ(game.scene().time.timeScale, 1.0f);
    EXPECT_GT(game.scene().time.time, 1.0f) << "the game ran on after the shop closed";
}

// Runs in one process share nothing that changes the game: the balance report relies on it.
TEST_F(AutoplayRun, TwoRunsInOneProcessWithOneSeedAgree) {
    std::vector<std::string> summaries[2];
    std::uint64_t hashes[2] = {};
    for (int i = 0; i < 2; ++i) {
        engine::Prefs::DeleteAll();
        Options options = Autoplayed(2);
        options.seconds = 60;  // stopped in the middle of a battle, with soldiers on the field
        GameRun& game = Play(options, 77);
        game.Finish();
        for (const LevelRecord& record : game.levels().Records()) summaries[i].push_back(FormatLevelRecord(record));
        hashes[i] = BattleStateHash(game.scene(), game.levels().Records());
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(hashes[0], hashes[1]);
}

// The fingerprint covers how the level went, not only what it left: after a won first level
// the record and the empty field alone are the same for every seed.
TEST_F(AutoplayRun, TwoSeedsWinningTheFirstLevelDifferInTheFingerprint) {
    std::uint64_t hashes[2] = {};
    const std::uint64_t seeds[2] = {5, 6};
    for (int i = 0; i < 2; ++i) {
        engine::Prefs::DeleteAll();
        GameRun& game = Play(Autoplayed(1), seeds[i]);
        game.Finish();
        ASSERT_EQ(game.levels().Records().size(), 1u);
        ASSERT_EQ(game.levels().Records()[0].outcome, LevelRecord::Outcome::Win);
        hashes[i] = BattleStateHash(game.scene(), game.levels().Records());
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

// One attempt a bot at the first level, in this process: each bot wins it, the dealt hand is
// measured, and the report ends with its goals.
TEST_F(AutoplayRun, BalanceReportPlaysTheFirstLevelWithEveryBot) {
    BalanceReport::Report report = BalanceReport::Play(Assets(), {.runs = 1, .levels = 1, .seed = 3, .jobs = 1});
    ASSERT_EQ(report.rows.size(), 1u);
    const BalanceReport::Row& row = report.rows[0];
    EXPECT_EQ(row.level, 1);
    EXPECT_FALSE(row.boss);
    for (BalanceReport::Bot bot : BalanceReport::kBots) {
        EXPECT_EQ(row.Of(bot).runs, 1) << BalanceReport::BotName(bot);
        EXPECT_EQ(row.Of(bot).wins, 1) << BalanceReport::BotName(bot);
        ASSERT_TRUE(row.Of(bot).medianBaseLeft) << BalanceReport::BotName(bot);
        EXPECT_GT(row.Of(bot).coinsPerMinute, 0) << BalanceReport::BotName(bot);
    }
    EXPECT_EQ(row.handCards, static_cast<int>(Assets().game->constants.playerDefaultDeck->cards.size()));
    EXPECT_GT(row.narrowestFace, 0);
    EXPECT_LE(row.narrowestFace, 540);
    EXPECT_TRUE(report.yard.measured);
    EXPECT_GT(report.yard.minutes, 0);
    EXPECT_TRUE(report.gift.measured);
    EXPECT_EQ(report.failedAttempts, 0);
    std::string table = BalanceReport::Format(report);
    EXPECT_NE(table.find("\n    1        100%  100%   3.0"), std::string::npos) << table;
    EXPECT_NE(table.find("goals met"), std::string::npos) << table;
}

}  // namespace apptest
