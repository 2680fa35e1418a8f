/*
 * Drives the pointing hand with three independent mechanisms: a fade tween on the image, a routine
 * that alternates press and release, and a per-frame move to the target. The tap tweens and the
 * move use different pivots, so a hand can follow a moving target in the middle of a tap. Showing
 * again reuses the live finger, which is why everything still running is stopped before the new
 * loop starts.
 */
#include "tutorial/Finger.h"

#include "core/Helper.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
Finger* Finger::THIS() { return OverlayInstance::Get<Finger>(); }
void Finger::SetTHIS(Finger* finger) { OverlayInstance::Held<Finger>().Hold(finger); }
Finger* Finger::Current() { return OverlayInstance::Held<Finger>().Live(); }

Finger* Finger::Show(engine::Camera* sceneUICamera, GetTargetPosition onGetTargetPosition, float releaseDelay) {
    Finger* f = THIS();
    f->canvas->worldCamera = sceneUICamera;
    f->canvas->SetSortingLayerName(kSortingLayer);
    f->canvas->sortingOrder = kSortingOrder;
    f->fadeTween.Kill();
    f->StopRoutine();
    FingerMotion::Kill(f->scene().tweens, f->pivots());
    f->OnGetTargetPosition = std::move(onGetTargetPosition);
    f->ShowFinger();
    f->PlayAnimation(kStartDelay, releaseDelay);
    return f;
}

void Finger::Hide() { THIS()->DestroySelf(); }

void Finger::SetText(const std::optional<std::string>& info, engine::Vec3 offset) {
    if (!info || !infoText) return;
    infoText->SetText(*info);
    infoText->transform().SetLocalPosition(offset);
}

// The fade, the loop and the tap tweens all work on this object's parts, so they are stopped
// before it is destroyed.
void Finger::DestroySelf() {
    fadeTween.Kill();
    StopRoutine();
    FingerMotion::Kill(scene().tweens, pivots());
    scene().Destroy(&gameObject());
    OverlayInstance::Held<Finger>().Release(this);
}

void Finger::ShowFinger() {
    fadeTween.Kill();
    fadeTween = Core::Helper::GoFade(*fingerImage, 1, kFadeDuration, engine::Ease::InOutSine, true, 0, 0.0f);
}

// Clearing the handle makes a second call do nothing.
void Finger::StopRoutine() {
    if (routine) scene().routines.Stop(routine);
    routine = {};
}

void Finger::PlayAnimation(float startDelay, float releaseDelay) {
    StopRoutine();
    routine = scene().routines.Start(*this, Loop(startDelay, releaseDelay));
}

engine::Routine Finger::Loop(float startDelay, float releaseDelay) {
    co_await engine::WaitRealtime{startDelay};
    for (;;) {
        PressAnimation();
        co_await engine::WaitRealtime{releaseDelay};
        ReleaseAnimation();
        co_await engine::WaitRealtime{kPause};
    }
}

// The burst comes from the completion callback, which holds the finger weakly because the finger
// may be gone by then.
void Finger::PressAnimation() {
    engine::Weak<Finger> self(this);
    FingerMotion::Kill(scene().tweens, pivots());
    FingerMotion::Press(scene().tweens, pivots(), [self] {
        if (self) self->Emit();
    });
}

void Finger::ReleaseAnimation() {
    FingerMotion::Kill(scene().tweens, pivots());
    FingerMotion::Release(scene().tweens, pivots());
}

// The particle system is moved to its marker just before emitting, so the burst appears where the
// hand is now.
void Finger::Emit() {
    if (!fingerPS) return;
    if (fingerPSLoc) fingerPS->transform().SetPosition(fingerPSLoc->position());
    fingerPS->Emit(1);
}

void Finger::LateUpdate() {
    if (!OnGetTargetPosition) return;
    if (std::optional<engine::Vec3> p = OnGetTargetPosition()) fingerPositionPivot->SetPosition(*p);
}

}  // namespace Internal::Visuals::Tutorial
