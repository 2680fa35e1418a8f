#pragma once
// Runs one level at a time inside the battle scene: starts it from the save record, releases the
// enemy's cards from the level's timed deck on scaled game time, and ends it in a win (reward,
// next level) or a loss (the same level again).
//
// A schedule entry due at 0 seconds or earlier is released while the level loads, after the hand
// and both teams and bases exist: the wave routine starts last in LoadLevel, so no soldier is
// ever placed into a registry that the level is about to reset.
#include <cstdint>
#include <memory>
#include <optional>

#include "data/LevelPlan.h"
#include "data/TimedDeck.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/UIEvent.h"

// How a won level ended, for the reward screen and for whoever measures the campaign.
struct LevelWinResult {
    std::int64_t number = 0;  // the level's own number, from 1
    bool boss = false;
    std::int32_t stars = 0;   // 1 to Campaign::kMaxStars
    float baseLeft = 0;       // share of the player's base health left, 0..1
    std::int64_t coins = 0;   // coins earned from the level's start to its win
};

class LevelManager : public Internal::Core::Singleton<LevelManager> {
public:
    static constexpr float kSpawnSpread = 2.5f;  // world units: enemies land within this of the spawn point on x and z

    engine::Transform* enemySpawnLocation = nullptr;  // centre of the enemy's placements (scene-set)
    float levelBeginTimestep = 0;                     // scaled game time, seconds, at which the level began
    bool PLAYING_LEVEL = false;
    std::int32_t winCoins = 0;  // coins a win pays besides what the enemies drop (scene-set)
    std::int64_t levelsWon = 0;  // in this scene; the level index stops at its bound, this does not
    engine::RoutineHandle spawnEnemyRoutine;
    engine::UIEvent<> onLevelLost;  // scene event: raised once the lost level has restarted

    // Starts level levelIndex: its schedule (the index wrapped onto the timed decks, a negative
    // index wraps too) as the campaign plays it in that cycle. With no timed deck it throws
    // std::logic_error and starts nothing.
    void LoadLevel(std::int32_t levelIndex);
    // Shows level levelIndex before it starts: its label and both bases standing, without the
    // hand or the waves; a LoadLevel of the same index then deals and starts it.
    void PresentLevel(std::int32_t levelIndex);
    void StopSpawningEnemies();
    void Deconstruct() { StopSpawningEnemies(); }
    // The enemy base has fallen: teardown, reward for the level just won, index advanced.
    void LevelWin();
    // The player's base has fallen: teardown and the same level again.
    void LevelLost();

    // What a win of the level loaded last pays: a coin per enemy soldier of its schedule, the
    // coins its base throws, and winCoins.
    std::int32_t CoinsOfWin() const { return coinsOfWin_; }
    // Coins the player gained since the level loaded last (spending not counted).
    std::int32_t CoinsEarnedThisLevel() const;

    // The level index mapped onto count timed decks.
    static std::int32_t WrapLevel(std::int32_t levelIndex, std::size_t count);

    // The level being played, or the last one, or none before the first load.
    const LevelPlan* plan() const { return plan_.get(); }
    // The last win of this scene, or none yet.
    const std::optional<LevelWinResult>& lastWin() const { return lastWin_; }

private:
    void SpawnEnemyDeck(const TimedDeck& timedDeck);
    engine::Routine SpawnEnemies(const TimedDeck& timedDeck);
    void Release(const TimedDeck::TimedCards& entry);

    std::int32_t coinsOfWin_ = 0;
    LevelWinResult Judge() const;

    std::unique_ptr<LevelPlan> plan_;  // owns the cards the wave routine releases
    std::optional<LevelWinResult> lastWin_;
    std::optional<std::int32_t> presented_;  // the index PresentLevel showed and no LoadLevel has started yet
    std::int64_t coinsAtStart_ = 0;    // the save manager's earnings when the level began
};
