#include "units/Soldier.h"

#include "engine/Random.h"
#include "engine/Scene.h"
#include "units/Bullet.h"
#include "units/PoolManager.h"
#include "units/Skin.h"
#include "units/UnitManager.h"

namespace {

// Cross-fade durations, as fractions of the playing state's length.
constexpr float kSprintFade = 0.25f;
constexpr float kShootFade = 0.025f;
constexpr float kDeathFade = 0.15f;

}  // namespace

void Soldier::SetStats(int health, int damage_, float fireRate_, float accuracy_, float range_, float speed) {
    SetMaxHealth(health);
    damage = damage_;
    fireRate = fireRate_;
    accuracy = accuracy_;
    range = range_;
    agent->speed = speed;
}

void Soldier::OnPlace() {
    Unit::OnPlace();
    transform().SetLocalScale(engine::Vec3(1));
}

void Soldier::SearchForEnemy() {
    StopShooting();
    // Only a team other than red and blue can go without an answer; such a soldier stands
    // where it is, with its follow and its fire given up, until the registry redirects it.
    if (Unit* enemy = OnRequestEnemyUnit(*this)) {
        Stalk(*enemy);
        return;
    }
    if (Unit* previous = currentEnemyUnit.get()) previous->OnKilledCallback.Remove(this);
    currentEnemyUnit = nullptr;
    followTransform = nullptr;
    OnArrivalCallback = nullptr;
    OnOutOfRangeCallback = nullptr;
    agent->ResetPath();
}

void Soldier::Stalk(Unit& unit) {
    StopShooting();
    // A soldier listens to its current target only: the lists of busy targets stay short.
    Unit* previous = currentEnemyUnit.get();
    if (previous && previous != &unit) previous->OnKilledCallback.Remove(this);
    currentEnemyUnit = &unit;
    if (unit.unitType != UnitType::BUILDING_BASE && (previous != &unit || !unit.OnKilledCallback.Contains(this)))
        unit.OnKilledCallback.Add(this, [this](Unit& dead) { FreeCurrentEnemy(dead); });
    CrossFade("Sprint", kSprintFade);
    Follow(unit.transform(), range, [this, target = &unit] { ShootContinues(*target); },
           [this] {
               StopShooting();
               CrossFade("Sprint", 0);
           });
    canShoot_ = true;
}

void Soldier::FreeCurrentEnemy(Unit& unit) {
    if (currentEnemyUnit.get() != &unit) return;
    StopShooting();
    SearchForEnemy();
}

void Soldier::Awake() {
    Unit::Awake();
    ShootLoop(engine::Weak<Unit>()).SpareFrames(1);
}

void Soldier::ShootContinues(Unit& unit) {
    StopShooting();
    shootRoutuine = scene().routines.Start(*this, ShootLoop(engine::Weak<Unit>(&unit)));
}

engine::Routine Soldier::ShootLoop(engine::Weak<Unit> unit) {
    co_await engine::WaitScaled{kFirstShotDelay};
    for (;;) {
        if (Unit* target = unit.get()) Shoot(*target);
        float jitter = engine::Random::Range(0.0f, UnitManager::THIS()->tuning().maxRandomShootDelay);
        co_await engine::WaitScaled{1.0f / fireRate + jitter};
    }
}

void Soldier::Shoot(Unit& targetUnit) {
    if (!canShoot_) return;
    CrossFade("Shoot", kShootFade);
    if (skin->particleOnShoot) skin->particleOnShoot->Play();
    Bullet* bullet = PoolManager::THIS()->Spawn<Bullet>(PoolManager::BULLET_HASH);
    if (!bullet) return;  // every bullet is in flight: this shot is skipped
    // Damage is read when the bullet lands. Soldiers are pool copies that live as long as the
    // scene, and a hit is reported only while the target still exists, so both pointers hold.
    bullet->Travel(skin->shootLocation->position(), targetUnit, [this, target = &targetUnit](bool didHit, engine::Vec3 direction) {
        if (!didHit) return;
        target->GetHit(direction, damage);
        if (splashRadius > 0) UnitManager::THIS()->Splash(*target, splashRadius, static_cast<int>(damage * splashShare), direction);
    });
}

void Soldier::StopShooting() {
    if (!shootRoutuine) return;
    scene().routines.Stop(shootRoutuine);
    shootRoutuine = {};
}

void Soldier::OnKill(float despawnDelay) {
    Unit::OnKill(despawnDelay);
    StopShooting();
    if (Unit* target = currentEnemyUnit.get()) target->OnKilledCallback.Remove(this);
    CrossFade("Death", kDeathFade);
}

void Soldier::Deconstruct() {
    Unit::Deconstruct();
    StopShooting();
}

void Soldier::CrossFade(const char* state, float normalizedDuration) {
    if (skin && skin->animator) skin->animator->CrossFadeNormalized(state, normalizedDuration, 0);
}
