/*
 * Runs the dimming overlay through one shared slot: the static calls fetch the instance from it,
 * and the end of a hide's fade empties it. One tween handle serves both directions, so a new fade
 * has to kill the one before it. Blocking and the hole change at once, without waiting for the
 * fade.
 */
#include "tutorial/Blackout.h"

#include "core/Helper.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "tutorial/HoleImage.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {

Blackout* Blackout::Current() { return OverlayInstance::Held<Blackout>().Live(); }

Blackout* Blackout::THIS() { return OverlayInstance::Get<Blackout>(); }

void Blackout::SetTHIS(Blackout* blackout) { OverlayInstance::Held<Blackout>().Hold(blackout); }

void Blackout::Show(engine::Camera* sceneUICamera, float delay, std::function<void()> onShowComplete) {
    THIS()->ShowSelf(sceneUICamera, delay, std::move(onShowComplete));
}

void Blackout::Hide(float duration, std::function<void()> onHideComplete) { THIS()->HideSelf(duration, std::move(onHideComplete)); }

// Acts on whatever THIS returns. The slot is emptied afterwards so that the next THIS does not
// meet the destroyed overlay.
void Blackout::DestroySelf() {
    Blackout* self = THIS();
    self->fadeTween.Kill();
    self->scene().Destroy(&self->gameObject());
    OverlayInstance::Held<Blackout>().Hold(nullptr);
}

void Blackout::SetBlock(bool block) { image->SetRaycastTarget(block); }

void Blackout::SetHole(engine::GameObject* hole) { image->SetHole(hole); }

void Blackout::ShowSelf(engine::Camera* uiCamera, float delay, std::function<void()> onShowComplete) {
    canvas->worldCamera = uiCamera;
    fadeTween.Kill();
    fadeTween = Core::Helper::GoFade(*image, 1, kShowDuration, engine::Ease::OutSine, true, delay, 0.0f, std::move(onShowComplete));
    SetBlock(true);
    SetHole(nullptr);
}

void Blackout::HideSelf(float duration, std::function<void()> onHideComplete) {
    SetBlock(false);
    fadeTween.Kill();
    engine::Weak<Blackout> self(this);
    // With a duration of 0.35 s the overlay goes 0.1 + 0.35 = 0.45 s after the call. The weak
    // reference covers a blackout destroyed before then.
    fadeTween = Core::Helper::GoFade(*image, 0, duration, engine::Ease::InOutSine, true, kHideDelay, std::nullopt,
                                     [self, onHideComplete = std::move(onHideComplete)] {
                                         if (self) {
                                             // DestroySelf works on the slot's instance, so this
                                             // one is put there first; otherwise a different
                                             // blackout could be destroyed in its place.
                                             SetTHIS(self.get());
                                             DestroySelf();
                                         }
                                         // Runs even when the blackout itself is already gone.
                                         if (onHideComplete) onHideComplete();
                                     });
}

}  // namespace Internal::Visuals::Tutorial
