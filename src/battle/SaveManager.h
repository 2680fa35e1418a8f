#pragma once
// The scene's save manager. At set-up, after loading, a record that was never generated gets its
// first-run state.
#include "battle/SaveManagerBase.h"

class SaveManager : public SaveManagerBase<SaveManager> {
protected:
    void Awake() override;
};
