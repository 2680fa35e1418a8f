#include "LevelTracker.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "HandFaces.h"
#include "battle/ActionManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "engine/Scene.h"
#include "hand/DeckManager.h"

namespace {

// Summed in 64 bits and held to the int range: a hand or a coin count at the integer limits
// must not wrap the figures of the summary.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int HandSoldiers() {
    const ActionManager* actions = ActionManager::THIS();
    const Deck::Data* hand = actions ? actions->handDeck() : nullptr;
    if (!hand || !hand->_Cards) return 0;
    std::int64_t total = 0;
    for (const auto& card : *hand->_Cards) total += card->spawnAmount > 0 ? card->spawnAmount : 0;
    return Saturated(total);
}

const char* OutcomeName(LevelRecord::Outcome outcome) {
    switch (outcome) {
        case LevelRecord::Outcome::Win: return "win in";
        case LevelRecord::Outcome::Loss: return "loss in";
        case LevelRecord::Outcome::Unfinished: return "unfinished after";
    }
    return "";
}

}  // namespace

std::string FormatLevelRecord(const LevelRecord& r) {
    char line[128];
    std::snprintf(line, sizeof line, "level %d: %s %.1f s, placed %d, coins %+d", r.level, OutcomeName(r.outcome), r.seconds,
                  r.placed, r.coins);
    return line;
}

void LevelTracker::Observe(const engine::Scene& scene) {
    LevelManager* level = LevelManager::THIS();
    const SaveManager* save = SaveManager::THIS();
    if (!level || !save || !level->PLAYING_LEVEL) return;
    const int index = save->saveData.levelIndex;
    const float begin = level->levelBeginTimestep;
    const int coins = save->saveData.coinCount;
    const std::int64_t won = level->levelsWon;
    if (!seen_) {
        seen_ = true;
        lastCoins_ = coins;
        Begin(index, begin);
    } else {
        // A win is counted in the frame it ends the level (the index may be at its bound and
        // stay); a loss reloads the same level at once, so only its start time moves; the next
        // level after a win starts when the reward is taken.
        if (lastManager_.get() == level && won != lastWon_ && current_) {
            if (const std::optional<LevelWinResult>& win = level->lastWin()) {
                current_->stars = win->stars;
                current_->baseLeft = win->baseLeft;
            }
            End(LevelRecord::Outcome::Win, scene.time.time);
        }
        if (lastManager_.get() != level) {
            // A new battle scene (RETRY after a loss): the level reloaded under the lose window
            // was never played and is not a record; one left with soldiers placed is unfinished.
            // The new one starts on the new scene's clock.
            if (current_ && current_->placed > 0) End(LevelRecord::Outcome::Unfinished, currentBegin_ + static_cast<float>(current_->seconds));
            Begin(index, begin);
        } else if (begin != lastBegin_) {
            if (current_) End(LevelRecord::Outcome::Loss, begin);
            Begin(index, begin);
        }
    }
    if (current_ && level->plan()) current_->boss = level->plan()->boss;
    // Spending on upgrades lowers the counter; only what lands counts. Coins that land after
    // the level ended (the base's burst) belong to it.
    if (coins > lastCoins_) {
        const std::int64_t landed = std::int64_t{coins} - lastCoins_;
        if (current_) current_->coins = Saturated(current_->coins + landed);
        else if (!ended_.empty()) ended_.back().coins = Saturated(ended_.back().coins + landed);
    }
    if (current_) {
        MeasureHand();
        current_->placed = Saturated(std::int64_t{handTotal_} - HandSoldiers());
        current_->seconds = scene.time.time - currentBegin_;
    }
    lastWon_ = won;
    lastBegin_ = begin;
    lastManager_ = level;
    lastCoins_ = coins;
}

void LevelTracker::Begin(int levelIndex, float beginTime) {
    current_ = LevelRecord{};
    current_->level = Saturated(std::int64_t{levelIndex} + 1);
    currentBegin_ = beginTime;
    handTotal_ = HandSoldiers();
    handMeasured_ = false;
}

void LevelTracker::MeasureHand() {
    if (handMeasured_ || current_->placed > 0) return;
    const ActionManager* actions = ActionManager::THIS();
    if (!actions || !actions->deckManager) return;
    std::optional<double> face = NarrowestFace(*actions->deckManager);
    if (!face) return;
    current_->handCards = static_cast<int>(actions->deckManager->Cards().size());
    current_->narrowestFace = *face;
    handMeasured_ = true;
}

void LevelTracker::End(LevelRecord::Outcome outcome, float endTime) {
    current_->outcome = outcome;
    current_->seconds = endTime - currentBegin_;
    ended_.push_back(*current_);
    current_.reset();
}

std::vector<LevelRecord> LevelTracker::Records() const {
    std::vector<LevelRecord> out = ended_;
    if (current_) out.push_back(*current_);
    return out;
}

std::optional<double> LevelTracker::CurrentSeconds(const engine::Scene& scene) const {
    if (!current_) return std::nullopt;
    return scene.time.time - currentBegin_;
}
