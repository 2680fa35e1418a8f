/*
 * Builds a highlight from a dimming material, up to two mask textures and a tapping hand. Either
 * Init binds the cameras, makes its mask on first use and restarts the tap routine; after that
 * LateUpdate realigns cameras, hand and copy each frame. The background's colour depends on a
 * single step value, which restarts at 0 and is moved by Fade. The instance sits in a shared slot
 * that creation fills on demand, while adding objects and closing leave an empty slot empty.
 */
#include "tutorial/HighlightFinger.h"

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/CopyImage.h"
#include "tutorial/HoleImage.h"
#include "tutorial/MaskTexture.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
HighlightFinger* HighlightFinger::Current() { return OverlayInstance::Held<HighlightFinger>().Live(); }

HighlightFinger& HighlightFinger::Made() { return *OverlayInstance::Get<HighlightFinger>(); }

void HighlightFinger::Create(engine::Camera* cam, engine::Image& image, float delay) { Made().Init(cam, image, delay); }

void HighlightFinger::Create(engine::Camera* cam, engine::Camera* copyCam, engine::GameObject& targetObject, float delay) {
    Made().Init(cam, copyCam, targetObject, delay);
}

void HighlightFinger::AddHighlightObject(engine::GameObject& targetObject) {
    if (HighlightFinger* h = Current()) h->highlightObjects.emplace_back(targetObject);
}

// Close destroys the object but leaves the slot alone, so the slot is emptied here; the next
// Create then makes a new highlight.
void HighlightFinger::CloseStatic() {
    if (HighlightFinger* h = Current()) {
        h->Close();
        OverlayInstance::Held<HighlightFinger>().Hold(nullptr);
    }
}

// Gives the camera the new texture as its target and hands ownership to the caller, who must keep
// it as long as the camera draws into it. A share of 0.1 on a 1080 by 1920 screen means about 108
// by 192 pixels.
std::unique_ptr<engine::RenderTexture> HighlightFinger::MakeMask(engine::Camera& camera, float share, const char* key) {
    auto texture = MaskTexture::Make(*material, key, share);
    camera.targetTexture = texture.get();
    return texture;
}

void HighlightFinger::Begin(engine::Camera* cam) {
    canvas->worldCamera = cam;
    canvas->SetSortingLayerName(kSortingLayer);
    canvas->sortingOrder = kSortingOrder;
    blackoutCanvas->worldCamera = cam;
}

// Brings a reused highlight back to its opening look: first gradient colour, hidden hand, one
// fresh tap routine. The old routine must stop first, or two loops would press the same pivots.
void HighlightFinger::Restart(float delay) {
    SetStep(0);
    fingerImage->SetEnabled(false);
    if (sequence) scene().routines.Stop(sequence);
    sequence = scene().routines.Start(*this, Sequence(delay));
    backgroundImage->SetRaycastTarget(true);
}

void HighlightFinger::Init(engine::Camera* cam, engine::Image& image, float delay) {
    Begin(cam);
    fadeTween.Kill();
    if (!renderTextureUI) renderTextureUI = MakeMask(*uiCamera, kUiMaskShare, "_Mask2D");
    // The copy is drawn by its camera every frame once there is a mask to draw it into.
    uiCamera->SetEnabled(true);
    // The object camera stays on only if an earlier call for a 3D object gave it a mask to draw
    // into.
    tdCamera->SetEnabled(tdCamera->targetTexture != nullptr);
    copyImage = &image;
    Restart(delay);
    // This is what the hand follows. The other Init sets no followed object, so on a new highlight
    // the hand then stays where the template put it.
    followTransform = &image.gameObject();
    // The same object opens the hole in the background, so that the highlighted image can still be
    // pressed.
    backgroundImage->SetHole(&image.gameObject());
    transform().SetParent(nullptr, true);
}

void HighlightFinger::Init(engine::Camera* cam, engine::Camera* copyCam, engine::GameObject& targetObject, float delay) {
    Begin(cam);
    tdCopyCamera = copyCam;
    // Switched off because UpdateCameraPosition has it drawn explicitly each frame, with just the
    // highlighted objects.
    tdCamera->SetEnabled(false);
    // Settings are copied from the given camera once, here; the per-frame drawing uses that camera
    // again through tdCopyCamera.
    if (copyCam) Core::Helper::Mimic(*tdCamera, *copyCam);
    fadeTween.Kill();
    if (!renderTexture3D) renderTexture3D = MakeMask(*tdCamera, kObjectMaskShare, "_Mask3D");
    uiCamera->SetEnabled(uiCamera->targetTexture != nullptr);
    Restart(delay);
    highlightObjects.emplace_back(targetObject);
    transform().SetParent(nullptr, true);
}

// With a delay of 0.5 s the presses start at 0.5, 2.25 and 4 s and the releases at 0.75 and 2.5 s,
// a cycle of 0.25 + 1.5 = 1.75 s. The image is enabled just before the first press, so the hand
// appears already moving.
engine::Routine HighlightFinger::Sequence(float delay) {
    co_await engine::WaitRealtime{delay};
    fingerImage->SetEnabled(true);
    Press();
    co_await engine::WaitRealtime{kHold};
    for (;;) {
        Release();
        co_await engine::WaitRealtime{kPause};
        Press();
        co_await engine::WaitRealtime{kHold};
    }
}

// The burst waits for the press to complete, 0.125 s, which falls within the 0.25 s hold. By then
// the highlight may be closed, hence the weak reference.
void HighlightFinger::Press() {
    engine::Weak<HighlightFinger> self(this);
    FingerMotion::Press(scene().tweens, pivots(), [self] {
        HighlightFinger* h = self.get();
        if (!h || !h->fingerPS) return;
        if (h->fingerPSLoc) h->fingerPS->transform().SetPosition(h->fingerPSLoc->position());
        h->fingerPS->Emit(1);
    });
}

void HighlightFinger::Release() { FingerMotion::Release(scene().tweens, pivots()); }

// Remembers the step as well as applying it, because Fade starts from the remembered value.
void HighlightFinger::SetStep(float step) {
    currentStep = step;
    material->SetColor("_BackgroundColor", gradient.Evaluate(step));
}

// Moves the step, not an alpha: going from 0 to 1 runs through the whole gradient. endAction runs
// on completion only.
void HighlightFinger::Fade(float end, float duration, float delay, std::function<void()> endAction) {
    engine::Weak<HighlightFinger> self(this);
    fadeTween = scene().tweens.Float(currentStep, end, duration, [self](float value) {
        if (HighlightFinger* h = self.get()) h->SetStep(value);
    });
    fadeTween.SetEase(engine::Ease::InOutSine).SetDelay(delay).SetUpdate(engine::TweenClock::Realtime).SetTarget(this);
    if (endAction) fadeTween.OnComplete(std::move(endAction));
}

void HighlightFinger::Close() {
    if (sequence) scene().routines.Stop(sequence);
    sequence = {};
    FingerMotion::Kill(scene().tweens, pivots());
    scene().Destroy(&gameObject());
}

void HighlightFinger::SetText(const std::string& info, engine::Vec3 offset) {
    if (!infoText) return;
    infoText->SetText(info);
    infoText->transform().SetLocalPosition(offset);
}

// One world position serves two readers: the hand's pivot takes it directly, while the material
// gets it in viewport coordinates, where 0 to 1 spans the camera's view. Without a target or a
// camera the last values stay.
void HighlightFinger::UpdateFingerPosition() {
    const engine::GameObject* follow = followTransform.get();
    const engine::Camera* cam = canvas->worldCamera.get();
    if (!follow || !cam) return;
    targetPositionWorld = follow->transform().position();
    targetPositionScreen = cam->WorldToScreenPoint(targetPositionWorld);
    targetPositionView = cam->WorldToViewportPoint(targetPositionWorld);
    material->SetVector("_Position", engine::Vec4(targetPositionView, 0));
    positionPivot->SetPosition(targetPositionWorld);
}

void HighlightFinger::UpdateMimicImage() {
    if (const engine::Image* image = copyImage.get()) CopyImage::Follow(*mimicImage, *image, blackoutCanvas->transform().localScale().x);
}

void HighlightFinger::UpdateCameraPosition() {
    const engine::Camera* copy = tdCopyCamera.get();
    if (copy) MaskCamera::RenderAlone(*tdCamera, *copy, highlightObjects);
}

void HighlightFinger::LateUpdate() {
    // The copy's camera sees the UI the way the scene's UI camera does, so the mask lines up.
    if (const engine::Camera* cam = canvas->worldCamera.get()) MaskCamera::Follow(*uiCamera, *cam);
    // The hand and the copy come after the camera alignment above, and the 3D mask is drawn last,
    // from this frame's state.
    UpdateFingerPosition();
    UpdateMimicImage();
    UpdateCameraPosition();
}

}  // namespace Internal::Visuals::Tutorial
