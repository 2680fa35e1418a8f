/*
 * Re-arms a base for a level and plays its fall when it is killed. Placement records the skin's
 * rest pose once and later restores it; the fall starts from that pose and leaves the skin sunk,
 * tilted and squashed. Running skin tweens are killed before either one, so that an old fall
 * cannot pull at the skin.
 */
#include "units/Building.h"

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "units/ParticleManager.h"
#include "units/Skin.h"
#include "units/UnitManager.h"
#include "units/feedback/ProgressBar.h"

using engine::Vec3;

namespace {

const engine::Color kDebrisColor{0.45f, 0.45f, 0.48f, 1};
const Vec3 kFallTilt{9, 0, -7};            // degrees the skin leans as it goes
const Vec3 kCrumbled{1.15f, 0.45f, 1.15f};  // of the resting scale
constexpr float kDebrisHeight = 1.2f;      // world units above the base's foot

}  // namespace

void Building::OnPlace() {
    Unit::OnPlace();
    transform().SetLocalScale(startScale);
    if (!skin) return;
    engine::Transform& model = skin->transform();
    // Taken only once: at a later placement the skin may still lie as the last fall left it.
    if (!skinRest_) skinRest_ = Pose{model.localPosition(), model.localScale(), model.localRotation()};
    // The delayed debris is tied to this and the skin's motion to the model, so both need killing;
    // otherwise a base re-armed within 0.7 seconds of its fall would still burst.
    scene().tweens.Kill(this);
    scene().tweens.Kill(&model);
    model.SetLocalPosition(skinRest_->position);
    model.SetLocalScale(skinRest_->scale);
    model.SetLocalRotation(skinRest_->rotation);
}

void Building::OnKill(float /*despawnDelay*/) {
    Fall();
    OnKilledCallback.Invoke(*this);
}

void Building::Fall() {
    if (healthBar) healthBar->SetEnabled(false);
    engine::Tweens& tweens = scene().tweens;
    // Debris as it cracks, and again as it goes under.
    const Vec3 burst = transform().position() + Vec3(0, kDebrisHeight, 0);
    // The position is captured by value, because the second burst runs long after Fall has
    // returned.
    auto crumble = [burst] {
        using Internal::Managers::Particle::ParticleManager;
        if (ParticleManager* particles = ParticleManager::THIS()) particles->Emit("blood1", kDebris, burst, kDebrisColor);
    };
    crumble();
    tweens.DelayedCall(kFallDuration / 2, crumble).SetUpdate(engine::TweenClock::Realtime).SetTarget(this);
    if (!skin || !skinRest_) return;
    engine::Transform& model = skin->transform();
    tweens.Kill(&model);
    const Pose& rest = *skinRest_;
    tweens.LocalMove(model, rest.position - Vec3(0, kSinkDepth, 0), kFallDuration)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(engine::TweenClock::Realtime);
    tweens.LocalRotate(model, kFallTilt, kFallDuration).SetEase(engine::Ease::OutQuad).SetUpdate(engine::TweenClock::Realtime);
    // Multiplied per axis: a rest scale of 1 ends 1.15 wide and 0.45 tall.
    tweens.Scale(model, rest.scale * kCrumbled, kFallDuration).SetEase(engine::Ease::InQuad).SetUpdate(engine::TweenClock::Realtime);
}

void Building::SetTeam(Team team) {
    teamTag = team;
    healthBar->SetFillColor(UnitManager::THIS()->tuning().GetTeamColor(team));
}
