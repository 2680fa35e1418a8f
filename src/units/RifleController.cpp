/*
 * Moves the rifle between two rest points and ties the post-process fade and the camera to that
 * state. Aim and Idle each replace the running rifle tween and share SetPPWeight for the fade. Aim
 * also sets canAim and picks the target that Update turns the camera to while canAim holds.
 */
#include "units/RifleController.h"

#include "engine/Scene.h"
#include "units/Skin.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

constexpr float kEaseAmplitude = 1;  // amplitude (or overshoot) of the rifle's easings

}  // namespace

void RifleController::Update() {
    const engine::Input& input = scene().input;
    if (input.GetKeyDown(aimKey)) Aim();
    else if (input.GetKeyDown(idleKey)) Idle();

    Unit* target = aimTarget.get();
    if (canAim && target && target->skin && target->skin->headTarget) cam->transform().LookAt(target->skin->headTarget->position());
}

void RifleController::Aim() {
    engine::Tweens& tweens = scene().tweens;
    tweens.Kill(rifle);
    tweens.Move(*rifle, rifleAimLocation->position(), aimDuration).SetEase(aimEase, kEaseAmplitude, aimPeriod);
    // Half the raise time, so a raise of 1 second has the look fully in after 0.5.
    SetPPWeight(1, aimDuration * 0.5f);
    canAim = true;

    // One listener on the target at a time: a second raise moves it to the new target.
    if (Unit* previous = aimTarget.get()) previous->OnKilledCallback.Remove(this);
    Unit* enemy = UnitManager::THIS()->GetEnemyUnit(Team::TEAM_BLUE, transform().position());
    if (!enemy || !enemy->skin) {
        aimTarget.Reset();
        return;
    }
    aimTarget = enemy;
    // A killed unit can still exist for a while, so the weak reference alone would not drop it at
    // death.
    enemy->OnKilledCallback.Add(this, [this](Unit& dead) {
        if (aimTarget.get() == &dead) aimTarget.Reset();
    });
}

void RifleController::Idle() {
    engine::Tweens& tweens = scene().tweens;
    tweens.Kill(rifle);
    tweens.Move(*rifle, rifleIdleLocation->position(), idleDuration).SetEase(idleEase, kEaseAmplitude, idlePeriod);
    SetPPWeight(0, idleDuration);
    // The target and its listener stay; the next Aim or OnDestroy removes the listener.
    canAim = false;
}

void RifleController::SetPPWeight(float target, float duration) {
    // Two running fades would both write the weight.
    ppTween.Kill();
    ppTween = scene().tweens.Float(volume->weight, target, duration, [this](float weight) { volume->weight = weight; })
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(this);
}

void RifleController::OnDestroy() {
    ppTween.Kill();
    if (Unit* target = aimTarget.get()) target->OnKilledCallback.Remove(this);
}
