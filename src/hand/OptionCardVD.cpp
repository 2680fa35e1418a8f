/*
 * Turns the hand's requests into tweens on one card. localPos ties them together: Place records
 * the slot there, a drag leaves it alone, and StopFollowingPointer reads it to fly home. Slot
 * moves and flights home both go through MoveRootTo, which delivers the pending arrival callback.
 * Several tween callbacks hold this record's address, so it must neither move nor die while they
 * run; Deconstruct stops them before the card goes back to the pool.
 */
#include "hand/OptionCardVD.h"

#include <utility>

#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/OptionCard.h"
#include "hand/Pointer.h"

using engine::Ease;
using engine::Vec3;

namespace Internal::OptionCard {

OptionCardVD::OptionCardVD(OptionCard& card_, int sortIndex_) : card(&card_), sortIndex(sortIndex_) {}

engine::Tweens& OptionCardVD::tweens() const { return card->scene().tweens; }

// In the pivot's local units: a card 270 units high gives 0.2 * 270 = 54.
Vec3 OptionCardVD::LiftedPosition() const { return {0, kLiftShare * card->Height(), 0}; }

void OptionCardVD::MoveRootTo(Vec3 to, float duration, Ease ease) {
    engine::Transform& root = card->transform();
    tweens().Kill(&root);
    tweens().LocalMove(root, to, duration).SetEase(ease).OnComplete([this] {
        // The member is emptied before the call, so an arrival that starts another flight can
        // store its own callback without having it wiped afterwards.
        if (std::function<void()> arrival = std::exchange(pendingArrival_, nullptr)) arrival();
    });
}

void OptionCardVD::Place(Vec3 slot) {
    // An empty localPos is what makes a placement jump. Shrink and Deconstruct empty it, so a card
    // placed again does not slide in from its old slot.
    bool first = !localPos.has_value();
    localPos = slot;
    if (first) {
        card->transform().SetLocalPosition(slot);
        return;
    }
    MoveRootTo(slot, kPlaceDuration, Ease::OutSine);
}

void OptionCardVD::Lift(Vec3 scale) {
    engine::Transform& pivot = *card->pivot;
    // One kill covers both tweens below, as they share the pivot as target; a kill between them
    // would stop the move.
    tweens().Kill(&pivot);
    tweens().LocalMove(pivot, LiftedPosition(), kShowDuration).SetEase(Ease::OutBack);
    tweens().Scale(pivot, scale, kShowDuration).SetEase(Ease::OutBack);
}

void OptionCardVD::Show() { Lift(scaleUp); }
void OptionCardVD::ShowSelected() { Lift(scaleUpSelected); }

void OptionCardVD::Hide(float duration) {
    engine::Transform& pivot = *card->pivot;
    tweens().Kill(&pivot);
    tweens().LocalMove(pivot, hoverDown, duration).SetEase(Ease::Linear);
    tweens().Scale(pivot, scaleDown, duration).SetEase(Ease::Linear);
}

void OptionCardVD::Repell(Vec3 centerCardPosition, float space) {
    float d = centerCardPosition.x - card->transform().position().x;
    // The sign points towards the centre card and a negative space turns it away: centre at x 500,
    // card at 300 and space -40 give 1 * -40, a push to the left. At equal x the shift goes to
    // zero.
    float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
    engine::Transform& shift = *card->shiftPivot;
    tweens().Kill(&shift);
    tweens().LocalMove(shift, Vec3(sign * space, 0, 0), kRepellDuration).SetEase(Ease::InOutSine);
}

void OptionCardVD::Fix() {
    engine::Transform& shift = *card->shiftPivot;
    tweens().Kill(&shift);
    tweens().LocalMove(shift, shiftFixed, kRepellDuration).SetEase(Ease::InOutSine);
}

void OptionCardVD::Fade(float target, float duration, Ease ease) {
    fadeTween.Kill();
    OptionCard* c = card;
    fadeTween = tweens().Float(c->Alpha(), target, duration, [c](float a) { c->SetAlpha(a); }).SetEase(ease).SetTarget(c->alphaGroup);
}

Vec3 OptionCardVD::Finger(const engine::Canvas& canvas) const {
    // The pointer on the canvas plane rather than at depth 0: the same point for an orthographic
    // camera, and still a point that moves with the finger for a perspective one.
    const engine::Camera* cam = canvas.eventCamera();
    engine::Vec2 screen = Internal::Raycast::Pointer::Position(card->scene().input);
    if (auto onPlane = engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas.rectTransform(), screen, cam))
        return *onPlane;
    // With no hit on the plane, the screen coordinates themselves serve as the world point.
    return Vec3(screen, 0);
}

void OptionCardVD::FollowPointer(const engine::Canvas& canvas) {
    ShowSelected();
    engine::Transform& root = card->transform();
    root.SetAsLastSibling();
    followCanvas_ = &canvas;
    followOffset_ = root.position() - Finger(canvas);
    card->SetCanRaycast(false);
    tweens().Kill(&root);
    followTweener.Kill();
    // Endless loops keep the tween alive when the card has caught up, so OnUpdate goes on tracking
    // the pointer until the tween is killed.
    followTweener = tweens().Move(root, Finger(canvas) + followOffset_, kFollowStep).SetEase(Ease::Linear).SetLoops(-1);
    // Retargeting restarts the run from where the card stands, so it closes dt / kFollowStep of
    // the gap every frame.
    followTweener.OnUpdate([this] { followTweener.ChangeEndValue(Finger(*followCanvas_) + followOffset_, true); });
}

void OptionCardVD::StopFollowingPointer(std::function<void()> OnEndAction) {
    followTweener.Kill();
    engine::Transform& root = card->transform();
    root.SetSiblingIndex(sortIndex);
    Fade(1, kReturnFadeDuration, Ease::InSine);
    pendingArrival_ = std::move(OnEndAction);
    // A card without a slot flies to where it already stands, so its arrival still runs after
    // kReturnDuration. Raycasts stay off, as FollowPointer left them.
    MoveRootTo(localPos.value_or(root.localPosition()), kReturnDuration, Ease::OutSine);
}

void OptionCardVD::Shrink(std::function<void()> OnConstructComplete) {
    localPos.reset();
    engine::Transform& squeeze = *card->scalePivot;
    tweens().Kill(&squeeze);
    tweens().Scale(squeeze, Vec3(0, 1, 0), kShrinkDuration).SetEase(Ease::InBack).OnComplete(std::move(OnConstructComplete));
}

void OptionCardVD::Deconstruct(engine::ObjectPool& pool) {
    // Tweens are killed before the values they drive are reset, or a running one would overwrite
    // the rest pose on its next update. Despawn comes last, so the pool receives a card already at
    // rest.
    followTweener.Kill();
    fadeTween.Kill();
    localPos.reset();
    pendingArrival_ = nullptr;
    engine::Transform& squeeze = *card->scalePivot;
    tweens().Kill(&squeeze);
    squeeze.SetLocalScale(Vec3(1));
    tweens().Kill(&card->transform());
    engine::Transform& shift = *card->shiftPivot;
    tweens().Kill(&shift);
    shift.SetLocalPosition(Vec3(0));
    engine::Transform& pivot = *card->pivot;
    tweens().Kill(&pivot);
    pivot.SetLocalPosition(Vec3(0));
    pivot.SetLocalScale(Vec3(1));
    card->SetCanRaycast(true);
    card->SetAlpha(1);
    card->SetHighlight(false);
    card->SetHover(false);
    pool.Despawn(&card->gameObject());
}

}  // namespace Internal::OptionCard
