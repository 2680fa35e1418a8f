#pragma once
// The lose state: the lose window over the paused field; its button replays the level.
#include "shell/EndGameStateBehaviour.h"

class LoseStateBehaviour : public EndGameStateBehaviour {
public:
    void OnEnterState(framework::StateAsset& parentState) override;
    void Event_LoseButtonClicked();
};
