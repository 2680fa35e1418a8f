/*
 * Carries a battlefield unit through its life: given a skin, placed, sent after a target, hit,
 * killed and handed back for reuse. The per-frame step serves following alone: it renews the path,
 * tests for arrival and fires the two callbacks. Damage runs from GetHit through OnKill to a
 * delayed Deconstruct, with Killed shutting out further hits. A pooled skin must be spawned by
 * SetUnitType before SetTeam can colour it.
 */
#include "units/Unit.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/Helper.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "units/PoolManager.h"
#include "units/SceneManager.h"
#include "units/Skin.h"
#include "units/UnitManager.h"
#include "units/feedback/BrokenText.h"
#include "units/feedback/ProgressBar.h"

using Internal::Core::Helper;

namespace {

UnitManager& Registry() {
    UnitManager* manager = UnitManager::THIS();
    if (!manager) throw std::logic_error("Unit: no UnitManager in the scene");
    return *manager;
}

const Internal::Game::Constants& Tuning() { return Registry().tuning(); }

}  // namespace

void Unit::SetUnitType(UnitType type, bool setSkin) {
    unitType = type;
    if (!setSkin) return;
    // Deconstruct returns the skin under the name of unitType, so the type must not change while
    // this skin is worn.
    skin = PoolManager::THIS()->Spawn<Skin>(UnitTypeName(type), &transform());
    if (!skin) throw std::runtime_error("Unit: the skin pool \"" + std::string(UnitTypeName(type)) + "\" is exhausted");
    skin->transform().SetLocalScale(engine::Vec3(kSkinScale));
    skin->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void Unit::SetMaxHealth(int health) {
    currentHealth = maxHealth = health;
    healthBar->SetPercent(health, health);
    SceneManager* scenes = SceneManager::THIS();
    engine::Camera* camera = scenes ? scenes->gameCamera.get() : nullptr;
    healthBar->SetBillboardTarget(camera ? &camera->transform() : nullptr);
}

engine::Transform& Unit::GetRandomShootTarget() const { return *Helper::Random(shootTargets); }

bool Unit::Enabled() const { return (!agent || agent->enabled()) && enabled(); }

void Unit::SetEnabled(bool on) {
    if (agent) agent->SetEnabled(on);
    Component::SetEnabled(on);
}

bool Unit::HasArrived() const {
    if (!agent->isOnNavMesh() || agent->pathPending()) return false;
    if (agent->remainingDistance() > agent->stoppingDistance) return false;
    engine::Vec3 v = agent->velocity();
    // No positive float is below denorm_min, so this holds only when the squared speed is exactly
    // zero; a slow drift still counts as moving.
    return glm::dot(v, v) < std::numeric_limits<float>::denorm_min();
}

void Unit::SetPosAndForward(engine::Vec3 position, engine::Vec3 forward) {
    transform().SetPosition(position);
    transform().SetForward(forward);
    // Nearest-enemy lookups scan copied positions, so a jump outside the normal steps has to be
    // reported.
    if (UnitManager* registry = UnitManager::THIS()) registry->UnitMoved();
}

void Unit::Follow(engine::Transform& target, float range, std::function<void()> onArrival, std::function<void()> onOutOfRange) {
    followTransform = &target;
    followObject_ = &target.gameObject();
    OnArrivalCallback = std::move(onArrival);
    OnOutOfRangeCallback = std::move(onOutOfRange);
    agent->SetEnabled(true);
    agent->stoppingDistance = range;
    agent->SetDestination(target.position());
    // Clearing both flags lets the new target get its own arrival notice, even if the unit already
    // stands within range.
    HasArrivedCalled = false;
    OutOfRangeCalled = false;
}

void Unit::Stalk(Unit&) {}

void Unit::SetTeam(Team team) {
    teamTag = team;
    engine::Color color = Tuning().GetTeamColor(team);
    healthBar->SetFillColor(color);
    if (skin) Helper::SetColor(*skin->rend, *Registry().MPB_UNIT_SKIN, "_BaseColor", color, skin->skinIndex);
}

void Unit::OnPlace() {
    engine::Tweens& tweens = scene().tweens;
    tweens.Kill(&transform());
    tweens.PunchScale(transform(), engine::Vec3(kPlacePunch), kPlacePunchDuration, 1, 1.0f).SetEase(engine::Ease::InOutSine);
    Killed = false;
    currentHealth = maxHealth;
    // Update only follows, which takes an agent, so a unit without one need not run it.
    if (!agent) Component::SetEnabled(false);
}

void Unit::GetHit(engine::Vec3 /*direction*/, int damage) {
    if (Killed) return;
    const Internal::Game::Constants& tuning = Tuning();
    hitColorTween.Kill();
    hitColorTween = Helper::AnimateShaderColor(*skin->rend, *Registry().MPB_UNIT, shaderHighlightKey, tuning.hitColor, tuning.normalColor,
                                               tuning.hitHighlightDuration, tuning.hitEase, skin->highlightIndexes);
    currentHealth -= damage;

    engine::Transform& bar = healthBar->transform();
    BrokenText::Break(damage, bar.position() + bar.up() * kDamageNumberLift, bar.forward(), bar.localScale() * kDamageNumberScale,
                      tuning.readableDamageSplit, tuning.damageNumberCeiling);

    // The number above shows the full damage, while health stops at zero: 25 damage on 10 health
    // shows 25 and leaves 0, not -15.
    currentHealth = std::max(currentHealth, 0);
    healthBar->SetPercent(currentHealth, maxHealth);
    if (currentHealth <= 0) {
        // Set before OnKill, so a hit landing during or after the death is ignored and death runs
        // once.
        Killed = true;
        OnKill(tuning.deathDelay);
    }
}

void Unit::OnKill(float despawnDelay) {
    StopForDeath();
    // Real time: the dead leave the field while the game is paused too.
    deathCall = scene().tweens.DelayedCall(despawnDelay, [this] { Deconstruct(); }).SetUpdate(engine::TweenClock::Realtime).SetTarget(this);
    // Leaves the registry before the listeners hear of it: a soldier searches for its next enemy
    // inside that call and must not be handed this unit again.
    Registry().RemoveUnit(*this);
    TellKilled();
}

void Unit::Deconstruct() {
    OnArrivalCallback = nullptr;
    OnOutOfRangeCallback = nullptr;
    OnKilledCallback.Clear();
    followTransform = nullptr;
    followObject_.Reset();
    if (skin) {
        PoolManager::THIS()->Depawn(UnitTypeName(unitType), &skin->gameObject());
        skin = nullptr;
    }
    hitColorTween.Kill();
    scene().tweens.Kill(&transform());
    // If Deconstruct is called before the death delay ends, this stops it from running a second
    // time.
    deathCall.Kill();
    Registry().DespawnUnit(*this);
}

void Unit::OnDestroy() {
    // Whatever was still scheduled for this unit must not outlive it.
    hitColorTween.Kill();
    // Cancels the delayed Deconstruct, which OnKill tagged with this unit and which captures a
    // bare pointer to it.
    scene().tweens.Kill(this);
}

void Unit::Update() {
    if (!followTransform) return;
    // followTransform is a bare pointer, so the weak reference to its object is checked before it
    // is read.
    if (!followObject_) {
        followTransform = nullptr;
        return;
    }
    engine::Vec3 targetPosition = followTransform->position();
    // Measured from the agent's destination, not from the last frame, so small moves add up: at
    // 0.1 a frame the path is renewed on the second.
    if (glm::distance(agent->destination(), targetPosition) > kDestinationSlack) agent->SetDestination(targetPosition);

    if (!HasArrived()) {
        // Only a unit that had reported arrival reports losing range; the resets below then allow
        // a fresh arrival notice.
        if (HasArrivedCalled && !OutOfRangeCalled) {
            OutOfRangeCalled = true;
            if (OnOutOfRangeCallback) OnOutOfRangeCallback();
        }
        HasArrivedCalled = false;
        OutOfRangeCalled = false;
        if (skin) skin->SetSpeed(std::max(0.0f, glm::length(agent->velocity())));
        return;
    }

    TurnTowardsTarget(targetPosition);
    if (HasArrivedCalled) return;
    HasArrivedCalled = true;
    if (OnArrivalCallback) OnArrivalCallback();
    if (skin) skin->SetSpeed(1);
}

void Unit::TurnTowardsTarget(engine::Vec3 targetPosition) {
    engine::Vec3 direction = engine::NormalizedOrZero(targetPosition - transform().position());
    // At 0.02 s a frame the forward blends 16% of the way; from 0.125 s up it turns fully at once.
    float t = std::clamp(scene().time.deltaTime * kTurnRate, 0.0f, 1.0f);
    engine::Vec3 forward = transform().forward();
    engine::Vec3 blended = forward + (direction - forward) * t;
    // Facing the target already: leave the transform (and its children) untouched.
    float length = glm::length(blended);
    // A zero length has no direction to face. The dot compares this frame's blended step with the
    // current forward, not the whole angle left to the target.
    if (length <= 0 || glm::dot(blended / length, forward) > kFacingTolerance) return;
    transform().SetForward(blended);
}
