/*
 * Empty default hooks, so a behaviour overrides just what it needs.
 */
#include "framework/BasicStateBehaviour.h"

namespace framework {

void BasicStateBehaviour::OnEnterState(StateAsset&) {}
void BasicStateBehaviour::OnExitState(StateAsset&) {}

}  // namespace framework
