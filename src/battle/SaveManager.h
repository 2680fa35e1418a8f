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

protected:
    void Awake() override;
    void Start() override;
};
