/*
 * Shows the node "GameplayLayer" on entry and hides it on exit, each time after the base class has
 * handled the change.
 */
#include "shell/InGameStateBehaviour.h"

#include "shell/ShellNodes.h"

void InGameStateBehaviour::OnEnterState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnEnterState(parentState);
    ShellNodes::Show("GameplayLayer", true);
}

void InGameStateBehaviour::OnExitState(framework::StateAsset& parentState) {
    BasicStateBehaviour::OnExitState(parentState);
    ShellNodes::Show("GameplayLayer", false);
}
