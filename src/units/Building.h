#pragma once
// A team's base: a unit that never moves, is not pooled and is never registered. Its fall tells
// its kill listeners (the registry ends the level) and changes nothing else; the same scene object
// is re-armed for every level by the registry.
#include "engine/Math.h"
#include "units/Unit.h"

class Building : public Unit {
public:
    engine::Vec3 startScale{1};  // the resting local scale

    void OnPlace() override;
    void Deconstruct() override {}
    void OnKill(float despawnDelay) override;
    // Colours the health bar only: the base's own skin keeps its authored colours.
    void SetTeam(Team team) override;
};
