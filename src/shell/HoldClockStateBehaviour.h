#pragma once
// Holds the game clock while its state is up (the menu over a waiting battle, the shop, an
// end-game window), as the pause's owner, so a pause taken by someone else stays theirs.
#include "framework/BasicStateBehaviour.h"

class HoldClockStateBehaviour : public framework::BasicStateBehaviour {
public:
    void OnEnterState(framework::StateAsset& parentState) override;
    void OnExitState(framework::StateAsset& parentState) override;
};
