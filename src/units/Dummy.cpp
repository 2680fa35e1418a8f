/*
 * Plays a fresh bounce on each hit that finds the dummy alive, and at death stops it, tells its
 * listeners and schedules its destruction.
 */
#include "units/Dummy.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "units/UnitManager.h"

void Dummy::GetHit(engine::Vec3 direction, int damage) {
    if (Killed) return;
    Unit::GetHit(direction, damage);
    float duration = UnitManager::THIS()->tuning().hitHighlightDuration;
    engine::Tweens& tweens = scene().tweens;
    // Drops a bounce still running and restores the rest pose, so a hit landing mid-bounce does
    // not punch from a displaced model.
    tweens.Kill(bounceModel);
    bounceModel->SetLocalScale(engine::Vec3(1));
    bounceModel->SetLocalPosition({0, 0.5f, 0});
    tweens.PunchScale(*bounceModel, engine::Vec3(kBounceScale), duration, kBounceVibrato, 1.0f);
    tweens.PunchPosition(*bounceModel, direction * kBounceDistance, duration, kBounceVibrato, 1.0f, false).SetEase(engine::Ease::OutSine);
}

void Dummy::OnKill(float /*despawnDelay*/) {
    StopForDeath();
    TellKilled();
    scene().tweens.DelayedCall(kDestroyDelay, [this] { scene().Destroy(&gameObject()); }).SetTarget(this);
}
