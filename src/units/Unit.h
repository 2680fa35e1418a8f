#pragma once
// Base of everything on the battlefield that has a team and health: soldiers, the two bases and
// the training dummy. It owns what they share: the unit type and the skin that the type selects,
// team colouring, health with its world bar, the hit reaction (colour flash and a breaking damage
// number), death with a delayed return to the pool on real time, and, for units with a navigation
// agent, walking after a transform with one-shot notices of arrival and of falling out of range.
// Units are pooled and reused: placement and Deconstruct re-arm everything a past life left.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/nav/NavMeshAgent.h"
#include "units/KilledCallback.h"
#include "data/Team.h"
#include "data/UnitType.h"

class ProgressBar;
class Skin;

class Unit : public engine::Component {
public:
    static constexpr float kSkinScale = 0.5f;             // local scale of a spawned skin
    static constexpr float kDestinationSlack = 0.15f;     // world units the target may move before the path is renewed
    static constexpr float kTurnRate = 8;                 // blend of the forward towards the target per second
    static constexpr float kFacingTolerance = 0.99999f;   // cosine: closer turns are not worth a transform change
    static constexpr float kPlacePunch = 0.25f;           // scale punch at placement
    static constexpr float kPlacePunchDuration = 0.2f;    // seconds of game time
    static constexpr float kDamageNumberLift = 0.3f;      // world units above the bar, along its up
    static constexpr float kDamageNumberScale = 5.60671f; // times the bar's local scale

    UnitType unitType = UnitType::SOLDIER_BASIC;
    std::string shaderHighlightKey;               // shader colour property the hit flash animates
    std::vector<engine::Transform*> shootTargets; // where bullets aim; at least one
    engine::Tween hitColorTween;
    bool Killed = false;
    bool raider = false;  // its only target is the opposing base, whoever else comes near
    Team teamTag = Team::TEAM_BLUE;
    engine::Weak<Unit> currentEnemyUnit;
    ProgressBar* healthBar = nullptr;
    std::int32_t currentHealth = 0;
    std::int32_t maxHealth = 0;
    std::function<void()> OnArrivalCallback;
    std::function<void()> OnOutOfRangeCallback;
    KilledCallback OnKilledCallback;
    engine::Tween deathCall;
    // What every frame's Update reads, kept together (with followObject_ after them) so that a
    // crowd of units costs one cache line each rather than four.
    engine::NavMeshAgent* agent = nullptr;        // none for buildings and the dummy
    engine::Transform* followTransform = nullptr;
    Skin* skin = nullptr;
    bool HasArrivedCalled = false;
    bool OutOfRangeCalled = false;

    void SetUnitType(UnitType type, bool setSkin = true);
    void SetMaxHealth(int health);
    engine::Transform& GetRandomShootTarget() const;
    // The navigation agent and this component, both on or both off (agent first).
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // On the mesh, no path pending, within the stopping distance and standing still.
    bool HasArrived() const;
    void SetPosAndForward(engine::Vec3 position, engine::Vec3 forward);

    virtual void Follow(engine::Transform& target, float range = 0, std::function<void()> onArrival = nullptr,
                        std::function<void()> onOutOfRange = nullptr);
    virtual void Stalk(Unit& unit);
    // World units within which it fights; 0 for what does not shoot.
    virtual float AttackRange() const { return 0; }
    virtual void Deconstruct();
    virtual void SetTeam(Team team);
    virtual void GetHit(engine::Vec3 direction, int damage);
    virtual void OnPlace();
    virtual void OnKill(float despawnDelay);

protected:
    void Update() override;
    void OnDestroy() override;

    // The two halves of the death that every kind shares: stop, then tell the listeners once.
    void StopForDeath() { SetEnabled(false); }
    void TellKilled() { OnKilledCallback.InvokeAndClear(*this); }

private:
    void TurnTowardsTarget(engine::Vec3 targetPosition);
    engine::Weak<engine::GameObject> followObject_;  // guards followTransform
};
