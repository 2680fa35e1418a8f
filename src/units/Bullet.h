#pragma once
// The projectile of every shot. It flies, on game time and at a fixed speed, to where a random
// aim point of its target stood when it was fired (later movement does not steer it). On arrival
// the shot hits if the aim point is still within ValidHitDistance, sprays blood in the target's
// team colour and reports the hit; otherwise it flies on past the target and reports a miss when
// it vanishes. With BulletFurtherTravelDistance at 0 or less every landing hits. A target whose
// object was destroyed during the flight is missed.
//
// One flight's state lives on the bullet, so the tween's completion holds only the bullet and a
// shot allocates nothing. Only the bullet's own flights move its transform, so a new flight
// stops the previous one by its handle.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

class Unit;

class Bullet : public engine::Component {
public:
    static constexpr const char* kClassName = "Bullet";
    static constexpr int kBloodCount = 20;      // particles of "blood1" per hit
    static constexpr int kBloodSplatCount = 1;  // particles of "blood2" per hit

    using OnTravelComplete = std::function<void(bool didHit, engine::Vec3 direction)>;

    // A shot at one of the unit's shoot targets.
    void Travel(engine::Vec3 fromPosition, Unit& unit, OnTravelComplete onComplete = nullptr);
    // A flight to a point that ends in a miss (the flight on past a missed target).
    void Travel(engine::Vec3 fromPosition, engine::Vec3 target, OnTravelComplete onComplete = nullptr);

private:
    void Launch(engine::Vec3 fromPosition, engine::Vec3 target);
    void ArriveAtUnit();
    void ArriveAtPoint();
    void ReturnToPool();

    engine::Weak<Unit> unit_;                  // the target of the shot
    engine::Weak<engine::GameObject> aimObject_;  // the chosen aim point's object, to know it still exists
    engine::Transform* aim_ = nullptr;
    OnTravelComplete onComplete_;
    engine::Tween flight_;
};
