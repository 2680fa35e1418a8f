#pragma once
// The scene's save manager. At set-up, after loading, a record that was never generated gets its
// first-run state; when started it binds the coin counter "coin" to the record's coins.
#include "battle/SaveManagerBase.h"

class SaveManager : public SaveManagerBase<SaveManager> {
protected:
    void Awake() override;
    void Start() override;
};
