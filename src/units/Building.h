#pragma once
// A team's base: a unit that never moves, is not pooled and is never registered. Its fall tells
// its kill listeners (the registry ends the level) and plays the fall itself: the skin sinks,
// tilts and crumbles while debris bursts out, on real time, over the pause before the win. The
// same scene object is re-armed for every level by the registry, the skin back at rest.
#include <optional>

#include "engine/Math.h"
#include "units/Unit.h"

class Building : public Unit {
public:
    static constexpr float kFallDuration = 1.4f;  // real seconds, inside the pause before the win
    static constexpr float kSinkDepth = 2.4f;     // world units the skin goes down
    static constexpr int kDebris = 40;            // particles of the burst

    engine::Vec3 startScale{1};  // the resting local scale

    void OnPlace() override;
    void Deconstruct() override {}
    void OnKill(float despawnDelay) override;
    // Colours the health bar only: the base's own skin keeps its authored colours.
    void SetTeam(Team team) override;

private:
    struct Pose {
        engine::Vec3 position, scale;
        engine::Quat rotation;
    };
    void Fall();
    std::optional<Pose> skinRest_;  // taken at the first placement
};
