/*
 * Flies a pooled bullet with a tween and reports on arrival whether it hit, and in which direction
 * it flew. A flight at a unit goes to where the aim point stood at launch; on arrival it becomes a
 * hit, a miss or a further flight to a plain point, which ends as a miss.
 */
#include "units/Bullet.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "units/ParticleManager.h"
#include "units/PoolManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using Internal::Managers::Particle::ParticleManager;

namespace {

const Internal::Game::Constants& Tuning() { return UnitManager::THIS()->tuning(); }

}  // namespace

void Bullet::Launch(engine::Vec3 fromPosition, engine::Vec3 target) {
    // A flight still running would go on moving the bullet and report its arrival through the new
    // callback.
    flight_.Kill();
    transform().SetPosition(fromPosition);
    transform().SetForward(engine::NormalizedOrZero(target - fromPosition));
}

void Bullet::Travel(engine::Vec3 fromPosition, Unit& unit, OnTravelComplete onComplete) {
    engine::Transform& aim = unit.GetRandomShootTarget();
    Launch(fromPosition, aim.position());
    unit_ = &unit;
    aim_ = &aim;
    // Kept beside the bare aim_ pointer so that ArriveAtUnit can check the object before it reads
    // the position.
    aimObject_ = &aim.gameObject();
    onComplete_ = std::move(onComplete);
    const Internal::Game::Constants& tuning = Tuning();
    // Speed-based, so the value is units per second, not a duration: 20 units at speed 40 take
    // half a second.
    flight_ = scene().tweens.Move(transform(), aim.position(), tuning.BulletTravelSpeed)
        .SetSpeedBased()
        .SetEase(tuning.BulletTravelEase)
        .OnComplete([this] { ArriveAtUnit(); });
}

void Bullet::Travel(engine::Vec3 fromPosition, engine::Vec3 target, OnTravelComplete onComplete) {
    Launch(fromPosition, target);
    unit_.Reset();
    aim_ = nullptr;
    aimObject_.Reset();
    onComplete_ = std::move(onComplete);
    const Internal::Game::Constants& tuning = Tuning();
    flight_ = scene().tweens.Move(transform(), target, tuning.BulletTravelSpeed)
        .SetSpeedBased()
        .SetEase(tuning.BulletTravelEase)
        .OnComplete([this] { ArriveAtPoint(); });
}

void Bullet::ArriveAtUnit() {
    const Internal::Game::Constants& tuning = Tuning();
    Unit* unit = unit_.get();
    bool targetGone = !unit || !aimObject_;
    bool moved = !targetGone && glm::distance(transform().position(), aim_->position()) > tuning.ValidHitDistance;
    bool flyOn = tuning.BulletFurtherTravelDistance > 0;
    // A target that is gone is never hit. One that moved beyond ValidHitDistance is missed only if
    // further travel is on; with it off, the hit still counts.
    if (targetGone || (moved && flyOn)) {
        engine::Vec3 here = transform().position();
        if (flyOn) {
            // The callback moves along to the new flight, so it is called once, at that flight's
            // end.
            Travel(here, here + transform().forward() * tuning.BulletFurtherTravelDistance, std::move(onComplete_));
            return;
        }
        ArriveAtPoint();
        return;
    }
    engine::Vec3 here = transform().position();
    // Place and direction are read before the bullet goes back to the pool, where it may be
    // reused.
    engine::Vec3 direction = transform().forward();
    ReturnToPool();
    engine::Color blood = tuning.GetTeamColor(unit->teamTag);
    ParticleManager& particles = *ParticleManager::THIS();
    particles.Emit("blood1", kBloodCount, here, blood);
    particles.Emit("blood2", kBloodSplatCount, here, blood);
    // Moved out and cleared before the call, so a callback that launches this same bullet again
    // does not have its new onComplete_ wiped.
    OnTravelComplete done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done(true, direction);
}

void Bullet::ArriveAtPoint() {
    engine::Vec3 direction = transform().forward();
    ReturnToPool();
    OnTravelComplete done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done(false, direction);
}

void Bullet::ReturnToPool() { PoolManager::THIS()->Depawn(PoolManager::BULLET_HASH, &gameObject()); }
