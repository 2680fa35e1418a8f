#pragma once
// Watches a battle between frames and keeps one record per level played: how it ended, how
// long it took in game time, how many soldiers the player placed and how many coins landed.
// It reads the game's own state (the save record's level index and coins, the level's start
// time and wins, the hand's amounts), so it works the same for a person and for the bot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Scene;
}
class LevelManager;

struct LevelRecord {
    enum class Outcome { Win, Loss, Unfinished };
    int level = 0;          // the save record's level index + 1 (not wrapped onto the timed decks)
    Outcome outcome = Outcome::Unfinished;
    double seconds = 0;     // scaled game time from the level's start to its end
    int placed = 0;         // player soldiers placed
    int coins = 0;          // coins that landed in the counter, the base's burst included
    bool boss = false;      // a boss level of the campaign
    int stars = 0;          // of a win: 1 to 3 by the player's base left; 0 otherwise
    float baseLeft = 0;     // of a win: share of the player's base health left, 0..1
    int handCards = 0;      // cards in the hand as it was dealt
    double narrowestFace = 0;  // pixels of the narrowest visible card face in the dealt hand
};

// "level 1: win in 83.2 s, placed 14, coins +23"
std::string FormatLevelRecord(const LevelRecord& record);

class LevelTracker {
public:
    // After every frame.
    void Observe(const engine::Scene& scene);

    // The levels ended so far, then the one in progress as unfinished.
    std::vector<LevelRecord> Records() const;
    int endedCount() const { return static_cast<int>(ended_.size()); }
    // Scaled seconds the level in progress has run, or none between levels.
    std::optional<double> CurrentSeconds(const engine::Scene& scene) const;

private:
    void Begin(int levelIndex, float beginTime);
    void End(LevelRecord::Outcome outcome, float endTime);
    // The hand's size and narrowest face, once it is laid out and before a card was played.
    void MeasureHand();

    std::vector<LevelRecord> ended_;
    std::optional<LevelRecord> current_;
    float currentBegin_ = 0;
    int handTotal_ = 0;  // soldiers in the level's hand when it was dealt
    bool handMeasured_ = false;  // the dealt hand's faces were measured once it was laid out
    bool seen_ = false;
    std::int64_t lastWon_ = 0;
    float lastBegin_ = 0;
    // Each scene has its own game clock: a start time means nothing beside another scene's.
    engine::Weak<LevelManager> lastManager_;
    int lastCoins_ = 0;
};
