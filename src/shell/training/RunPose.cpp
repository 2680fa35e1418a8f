/*
 * Starts the sprint state once, then sets its "speed" on every update from the animator's
 * velocity.
 */
#include "shell/training/RunPose.h"

#include <algorithm>

#include "engine/Animator.h"
#include "shell/PlayerController.h"

void RunPose::Start() {
    if (animator) animator->Play("Sprint");
}

void RunPose::Update() {
    // Also guards the division below.
    if (!animator || fullRunSpeed <= 0) return;
    // With a full speed of 4, a velocity of 2 gives 0.5 and one of 6 gives 1.
    animator->SetFloat("speed", std::min(1.0f, animator->GetFloat(PlayerController::Velocity) / fullRunSpeed));
}
