#pragma once
// The scene's save manager. At set-up, after loading, a record that was never generated gets its
// first-run state; when started it binds the coin counter "coin" to the record's coins.
#include <cstdint>

#include "battle/SaveManagerBase.h"

class SaveManager : public SaveManagerBase<SaveManager> {
public:
    // Coins the counter has gained in this scene, spending left out: what a level earned is
    // the difference between two readings.
    std::int64_t coinsEarned = 0;

    // Coins into the record; the record stops at the top of its range. Earned coins go through
    // the "coin" counter when the scene has one (it punches) and count in coinsEarned; a bonus
    // (a gift, an ad's double) only refreshes the counter and is no earning of the level.
    enum class Coins { Earned, Bonus };
    void AddCoins(std::int32_t coins, Coins kind = Coins::Earned);

protected:
    void Awake() override;
    void Start() override;

private:
    bool bound_ = false;  // the "coin" counter reads and writes this record
};
