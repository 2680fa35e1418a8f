/*
 * Carries a tutorial step from opening through arming to its delayed close. Begin resets the
 * state, ShowBlackout arms the step when the fade in completes, and Succeed starts the teardown
 * that Shut finishes. The mask texture belongs to the step, but the material that refers to it
 * outlives the step, so each way out takes it off.
 */
#include "tutorial/HighlightStep.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "tutorial/Blackout.h"
#include "tutorial/Finger.h"
#include "tutorial/MaskTexture.h"

namespace Internal::Visuals::Tutorial {

void HighlightStep::ShowBlackout(engine::Camera* sceneUICamera, float blackoutDelay, std::function<HighlightStep*()> armed,
                                 Pointing pointing) {
    engine::Weak<engine::Camera> camera(sceneUICamera);
    Blackout::Show(sceneUICamera, blackoutDelay, [camera, armed = std::move(armed), pointing = std::move(pointing)] {
        // Asked only now, since the highlighter that opened the step may have been destroyed
        // during the fade.
        HighlightStep* step = armed();
        step->canCheck = true;
        step->OnArmed();
        engine::Weak<HighlightStep> target(step);
        // Once the step is gone the callback answers none, and the finger stays where it is.
        Finger::Show(camera.get(), [target] { return target ? target->GetTargetPosition() : std::nullopt; }, pointing.releaseDelay)
            ->SetText(pointing.infoText, pointing.offset);
    });
}

// Sets autoClose back to true, so AutoClose(false) has to follow this call.
void HighlightStep::Begin(engine::Camera* camera, std::function<void()> onSuccess) {
    sceneUICamera = camera;
    canCheck = false;
    OnSuccess = std::move(onSuccess);
    closeTween.Kill();
    autoClose = true;
}

void HighlightStep::Succeed(void (*close)()) {
    Blackout::Hide(kCloseDelay);
    closeTween = scene().tweens.DelayedCall(kCloseDelay, close).SetUpdate(engine::TweenClock::Realtime);
    canCheck = false;
    Finger::Hide();
    // Runs last: a step opened from here finds the pending close already stored in closeTween and
    // can kill it in Begin.
    if (OnSuccess) OnSuccess();
}

void HighlightStep::Shut() {
    // A close still pending would otherwise close whichever highlighter comes next.
    closeTween.Kill();
    ForgetMask();
    scene().Destroy(&gameObject());
}

void HighlightStep::DrawMaskWith(engine::Camera& camera) {
    if (!renderTexture) renderTexture = MaskTexture::Make(*material, renderTextureMaskKey, renderResolution, renderFormat);
    camera.targetTexture = renderTexture.get();
    camera.SetEnabled(false);
}

// The texture is null here if DrawMaskWith never ran.
void HighlightStep::ForgetMask() { MaskTexture::Forget(material, renderTextureMaskKey, renderTexture.get()); }

void HighlightStep::OnDestroy() {
    // Torn down with its scene rather than closed: the shared material must not keep the texture.
    ForgetMask();
}

}  // namespace Internal::Visuals::Tutorial
