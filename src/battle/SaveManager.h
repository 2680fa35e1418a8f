#pragma once
// The scene's save manager. At set-up, after loading, a record that was never generated gets its
// first-run state; when started it binds the coin counter "coin" to the record's coins.
#include "battle/SaveManagerBase.h"

class SaveManager : public SaveManagerBase<SaveManager> {
public:
    // Coins a level earned since set-up (kills, rewards: what came through the counter or as
    // earned); not stored.
    std::int64_t coinsEarned = 0;

    // Coins into the record; the record stops at the top of its range. Earned coins go through
    // the "coin" counter when the scene has one (it punches), a bonus (a gift, an ad's double)
    // only refreshes it and is not counted in coinsEarned.
    enum class Coins { Earned, Bonus };
    void AddCoins(std::int32_t coins, Coins kind = Coins::Earned);

protected:
    void Awake() override;
    void Start() override;

private:
    bool bound_ = false;  // the "coin" counter reads and writes this record
};
