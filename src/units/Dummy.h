#pragma once
// A stand-alone training target that bounces when hit. Nothing registers it, so soldiers never
// pick it. It is not pooled either: at its death it tells its kill listeners, stops, and its
// scene object is destroyed one second of game time later; it schedules no return to a pool.
#include "engine/Transform.h"
#include "units/Unit.h"

class Dummy : public Unit {
public:
    static constexpr float kDestroyDelay = 1.0f;   // seconds of game time from death to destruction
    static constexpr float kBounceScale = 0.1f;    // scale punch per hit
    static constexpr float kBounceDistance = 0.25f;  // world units of the jolt along the hit's direction
    static constexpr int kBounceVibrato = 10;

    engine::Transform* bounceModel = nullptr;  // the visible model, a child of the dummy

    void GetHit(engine::Vec3 direction, int damage) override;
    void OnKill(float despawnDelay) override;

protected:
    void Start() override { Unit::OnPlace(); }
};
