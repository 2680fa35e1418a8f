#include "battle/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "battle/ActionManager.h"
#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "core/Helper.h"
#include "data/SaveLimits.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "units/UnitManager.h"

namespace {

SaveData& Save() { return RequireManager<SaveManager>("SaveManager").saveData; }
Internal::Game::Constants& Tuning() { return RequireManager<GameManager>("GameManager").constants(); }

// Each enemy soldier drops one coin.
std::int32_t SoldierCount(const TimedDeck& timedDeck) {
    std::int64_t soldiers = 0;
    for (const TimedDeck::TimedCards& entry : timedDeck.timedCards)
        for (const Card* card : entry.cards) soldiers += card->spawnAmount;
    return static_cast<std::int32_t>(std::min<std::int64_t>(soldiers, std::numeric_limits<std::int32_t>::max() / 2));
}

}  // namespace

std::int32_t LevelManager::WrapLevel(std::int32_t levelIndex, std::size_t count) { return LevelPlan::Wrap(levelIndex, count); }

void LevelManager::PresentLevel(std::int32_t levelIndex) {
    const Internal::Game::Constants& constants = Tuning();
    std::size_t count = constants.enemyDecksPerLevel.size();
    if (count == 0) throw std::logic_error("LoadLevel: Constants has no timed deck in enemyDecksPerLevel");
    if (!enemySpawnLocation) throw std::logic_error("LoadLevel: LevelManager has no enemySpawnLocation");

    SaveData& save = Save();
    if (!save._PlayerDeck) {
        save._PlayerDeck = std::make_unique<Deck::Data>();
        save._PlayerDeck->Fill(constants.playerDefaultDeck);
    }
    // The running routine releases the old plan's cards; it ends before they go.
    StopSpawningEnemies();
    plan_ = std::make_unique<LevelPlan>(constants.campaign, constants.enemyDecksPerLevel, levelIndex);
    presented_ = levelIndex;
    engine::Log::Info("Level " + std::to_string(plan_->number) + ": " + plan_->deck.name + ", cycle " + std::to_string(plan_->cycle) +
                      (plan_->boss ? ", boss" : ""));
    RequireManager<UIManager>("UIManager").SetLevelInfo(plan_->shownNumber, plan_->boss);
    RequireManager<UnitManager>("UnitManager").GenerateTeams(*save._PlayerDeck, {&plan_->deck});
}

void LevelManager::LoadLevel(std::int32_t levelIndex) {
    if (presented_ != levelIndex || !plan_) PresentLevel(levelIndex);
    presented_.reset();
    levelBeginTimestep = scene().time.time;
    PLAYING_LEVEL = true;
    coinsAtStart_ = RequireManager<SaveManager>("SaveManager").coinsEarned;

    const TimedDeck& timedDeck = plan_->deck;
    coinsOfWin_ = SoldierCount(timedDeck) + UnitManager::kBaseCoins * UnitManager::kBaseCoinValue + winCoins;
    RequireManager<ActionManager>("ActionManager").GenerateDeck(*Save()._PlayerDeck);
    SpawnEnemyDeck(timedDeck);
}

void LevelManager::SpawnEnemyDeck(const TimedDeck& timedDeck) {
    StopSpawningEnemies();
    spawnEnemyRoutine = scene().routines.Start(*this, SpawnEnemies(timedDeck));
}

void LevelManager::StopSpawningEnemies() {
    if (!spawnEnemyRoutine) return;
    scene().routines.Stop(spawnEnemyRoutine);
    spawnEnemyRoutine = {};
}

// One step per frame: at most one entry is released per frame, strictly in list order, when the
// scaled time since the level began has reached its time stamp. A placement that fails ends the
// waves with the error in the log; the battle goes on.
engine::Routine LevelManager::SpawnEnemies(const TimedDeck& timedDeck) {
    const std::vector<TimedDeck::TimedCards>& entries = timedDeck.timedCards;
    std::size_t currentCardListIndex = 0;
    while (PLAYING_LEVEL && currentCardListIndex < entries.size()) {
        const TimedDeck::TimedCards& entry = entries[currentCardListIndex];
        if (scene().time.time - levelBeginTimestep >= entry.timeStamp) {
            try {
                Release(entry);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("enemy waves of ") + timedDeck.name + " stopped: " + e.what());
                co_return;
            }
            ++currentCardListIndex;
            if (currentCardListIndex == entries.size()) co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Every soldier of every card: the enemy's cards ignore spawnAtOnce.
void LevelManager::Release(const TimedDeck::TimedCards& entry) {
    ActionManager& actions = RequireManager<ActionManager>("ActionManager");
    engine::Vec3 centre = enemySpawnLocation->position();
    // Never more in one frame than the crowd takes; what does not fit is said once and dropped.
    int room = RequireManager<UnitManager>("UnitManager").CrowdRoom();
    std::int64_t dropped = 0;
    for (const Card* card : entry.cards) {
        for (std::int32_t i = 0; i < card->spawnAmount; ++i) {
            if (room == 0) {
                ++dropped;
                continue;
            }
            --room;
            engine::Vec3 offset = Internal::Core::Helper::RandomXZ(kSpawnSpread);
            actions.PlaceSoldier(Team::TEAM_RED, *card, centre + offset, engine::Vec3(0, 0, -1), entry.raid);
        }
    }
    if (dropped > 0)
        engine::Log::Error("enemy wave at " + std::to_string(entry.timeStamp) + " s: the crowd is full; " + std::to_string(dropped) +
                           " soldiers are not placed");
}

std::int32_t LevelManager::CoinsEarnedThisLevel() const {
    const std::int64_t earned = RequireManager<SaveManager>("SaveManager").coinsEarned - coinsAtStart_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(earned, 0, std::numeric_limits<std::int32_t>::max()));
}

// Read before the teardown, while the player's base still stands as the battle left it.
LevelWinResult LevelManager::Judge() const {
    LevelWinResult result;
    if (plan_) {
        result.number = plan_->number;
        result.boss = plan_->boss;
    }
    const Building* base = RequireManager<UnitManager>("UnitManager").playerBuilding;
    if (base && base->maxHealth > 0) result.baseLeft = std::clamp(static_cast<float>(base->currentHealth) / base->maxHealth, 0.0f, 1.0f);
    result.stars = Tuning().campaign.Stars(result.baseLeft);
    result.coins = RequireManager<SaveManager>("SaveManager").coinsEarned - coinsAtStart_;
    return result;
}

void LevelManager::LevelWin() {
    engine::Log::Info("Level Win");
    // The level's own reward counts among the coins it earned.
    if (winCoins > 0) RequireManager<SaveManager>("SaveManager").AddCoins(winCoins);
    const LevelWinResult result = Judge();
    lastWin_ = result;
    engine::Log::Info("Level " + std::to_string(result.number) + " won: " + std::to_string(result.stars) + " stars, base " +
                      std::to_string(static_cast<int>(std::lround(result.baseLeft * 100))) + " %, coins +" + std::to_string(result.coins));
    GameManager& game = RequireManager<GameManager>("GameManager");
    game.Deconstruct();
    SaveData& save = Save();
    save.RecordStars(save.levelIndex, result.stars);
    RequireManager<UIManager>("UIManager").ShowVictory(plan_ ? plan_->shownNumber : result.number, result.stars, result.coins);
    const Internal::Game::Constants& constants = game.constants();
    std::int32_t index = WrapLevel(save.levelIndex, constants.enemyDecksPerLevel.size());
    const Card& reward = *constants.playerRewards.at(static_cast<std::size_t>(index));
    // The next level is the one the record names when the reward is taken.
    game.RewardPlayer(reward, [] {
        if (LevelManager* level = LevelManager::THIS()) level->LoadLevel(Save().levelIndex);
    });
    // The index stops at its bound, where the next start still reads it.
    if (save.levelIndex < SaveLimits::kMaxLevelIndex) save.levelIndex += 1;
    ++levelsWon;
    // Written now as well as at the next pause: a process killed before then keeps the win.
    RequireManager<SaveManager>("SaveManager").Save();
}

void LevelManager::LevelLost() {
    engine::Log::Info("Level Lost");
    RequireManager<GameManager>("GameManager").Deconstruct();
    LoadLevel(Save().levelIndex);
    onLevelLost.Invoke();
}
