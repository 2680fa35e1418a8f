#pragma once
// The in-game state: the gameplay layer (hand, level label, upgrade button) is up.
#include "framework/BasicStateBehaviour.h"

class InGameStateBehaviour : public framework::BasicStateBehaviour {
public:
    void OnEnterState(framework::StateAsset& parentState) override;
    void OnExitState(framework::StateAsset& parentState) override;
};
