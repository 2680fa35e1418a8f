#pragma once
// The unit that fights. It asks for an enemy, walks after it until it stands within range, then
// fires bullets at it on a timed loop with a little random jitter, and looks for the next enemy
// as soon as its target dies. Its decisions are driven by three events only: placement (one
// SearchForEnemy), the arrival and out-of-range notices of Follow, and its target's death; the
// registry may also redirect an idle soldier, or one busy with a building, to a newcomer.
#include <cstdint>
#include <functional>

#include "engine/Routine.h"
#include "units/Unit.h"

class Soldier : public Unit {
public:
    static constexpr float kFirstShotDelay = 0.25f;  // seconds of game time from arrival to the first shot

    using RequestEnemyUnit = std::function<Unit*(Unit& member)>;

    std::int32_t damage = 0;      // health taken by each hit
    float fireRate = 0;           // shots per second
    float accuracy = 1.0f;        // kept with the stats; a shot hits or misses by where its target stands on arrival
    float range = 5.0f;           // world units: the stopping distance while stalking
    float splashRadius = 0;       // world units around a struck soldier within which its team-mates are hit too; 0: none
    float splashShare = 1;        // share of damage each of those takes
    engine::RoutineHandle shootRoutuine;
    RequestEnemyUnit OnRequestEnemyUnit;

    bool CanShoot() const { return canShoot_; }
    void SetCanShoot(bool canShoot) { canShoot_ = canShoot; }

    void SetStats(int maxHealth, int damage, float fireRate, float accuracy, float range, float speed);
    void SearchForEnemy();
    void Stalk(Unit& unit) override;
    float AttackRange() const override { return range; }
    // What a target's death calls: a new search when unit is the current target.
    void FreeCurrentEnemy(Unit& unit);
    void OnPlace() override;
    void OnKill(float despawnDelay) override;
    void Deconstruct() override;

protected:
    // Adds one shooting loop's frame to the routines' free lists for every soldier made, so a
    // battle in which all of them open fire at once starts their loops without allocating.
    void Awake() override;

private:
    void Shoot(Unit& targetUnit);
    void StopShooting();
    void ShootContinues(Unit& unit);
    engine::Routine ShootLoop(engine::Weak<Unit> unit);
    void CrossFade(const char* state, float normalizedDuration);

    bool canShoot_ = false;
};
