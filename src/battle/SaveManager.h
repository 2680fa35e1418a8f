#pragma once
// The scene's save manager. At set-up, after loading, a record that was never generated gets its
// first-run state; when started it binds the coin counter "coin" to the record's coins.
#include "battle/SaveManagerBase.h"

class SaveManager : public SaveManagerBase<SaveManager> {
public:
    std::int64_t coinsEarned = 0;  // coins gained since set-up, through the counter or AddCoins; not stored

    // Coins into the record, through the "coin" counter when the scene has one (it shows them);
    // the record stops at the top of its range.
    void AddCoins(std::int32_t coins);

protected:
    void Awake() override;
    void Start() override;

private:
    bool bound_ = false;  // the "coin" counter reads and writes this record
};
