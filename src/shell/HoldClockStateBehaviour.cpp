/*
 * Passes its own address as the pause source on entry and exit, since PauseGame lifts a pause only
 * for the source that took it.
 */
#include "shell/HoldClockStateBehaviour.h"

#include "shell/PauseGameHelper.h"

void HoldClockStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    PauseGameHelper::PauseGame(true, this);
}

void HoldClockStateBehaviour::OnExitState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnExitState(parentState);
    PauseGameHelper::PauseGame(false, this);
}
