/*
 * Runs a tutorial step whose target is a UI image. Highlight raises the blackout, points the copy
 * at the image and begins the step; after that LateUpdate redraws the mask every frame while
 * Update waits for the press that ends it. THIS makes the single instance when none is live,
 * whereas Current only looks.
 */
#include "tutorial/Highlighter2D.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/Blackout.h"
#include "tutorial/CopyImage.h"
#include "tutorial/MaskCamera.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
Highlighter2D* Highlighter2D::THIS() { return OverlayInstance::Get<Highlighter2D>(); }
void Highlighter2D::SetTHIS(Highlighter2D* highlighter) { OverlayInstance::Held<Highlighter2D>().Hold(highlighter); }
Highlighter2D* Highlighter2D::Current() { return OverlayInstance::Held<Highlighter2D>().Live(); }

Highlighter2D* Highlighter2D::Highlight(engine::Camera* sceneUICamera, engine::Image* image, float blackoutDelay,
                                        std::function<void()> onSuccess, float releaseDelay, std::string infoText,
                                        engine::Vec3 offset) {
    ShowBlackout(sceneUICamera, blackoutDelay, [] { return THIS(); }, {releaseDelay, std::move(infoText), offset});
    Highlighter2D* h = THIS();
    h->SetCopyImage(image);
    h->Begin(sceneUICamera, std::move(onSuccess));
    // The instance may be reused from an earlier step, so the flag is cleared here. A caller that
    // wants the press let through sets it on the returned pointer, before OnArmed reads it.
    h->pressThrough = false;
    return h;
}

void Highlighter2D::Close() {
    THIS()->Shut();
    OverlayInstance::Held<Highlighter2D>().Hold(nullptr);
}

void Highlighter2D::OnArmed() {
    if (pressThrough)
        if (engine::Image* image = copyImage.get()) Blackout::THIS()->SetHole(&image->gameObject());
}

std::optional<engine::Vec3> Highlighter2D::GetTargetPosition() const {
    if (!mimicImage) return std::nullopt;
    return mimicImage->transform().position();
}

void Highlighter2D::SetCopyImage(engine::Image* image) {
    copyImage = image;
    // A null image leaves the last sprite on the copy, and GetTargetPosition still answers with
    // the copy's position.
    if (image) {
        mimicImage->SetSprite(image->sprite());
        mimicImage->SetType(image->type());
        mimicImage->SetPixelsPerUnitMultiplier(image->pixelsPerUnitMultiplier());
    }
    DrawMaskWith(*uiCamera);
}

void Highlighter2D::Update() {
    const engine::Input& input = scene().input;
    engine::Image* image = copyImage.get();
    if (!autoClose || !canCheck || !image || !input.pointerWentDown) return;
    engine::Vec2 local;
    // The press is tested in the image's own local space, so a moved, scaled or rotated image is
    // hit where it is drawn.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), input.pointerPosition,
                                                                         sceneUICamera.get(), local) ||
        !image->rectTransform().rect().Contains(local))
        return;
    Succeed(&Close);
}

void Highlighter2D::UpdateCopyImage() {
    if (const engine::Image* image = copyImage.get()) CopyImage::Follow(*mimicImage, *image, thisCanvas->transform().localScale().x);
}

void Highlighter2D::LateUpdate() {
    if (const engine::Camera* scenic = sceneUICamera.get()) MaskCamera::Follow(*uiCamera, *scenic);
    // The order matters: camera and canvas layout are settled before UpdateCopyImage reads the
    // canvas scale, and the render comes last so that the mask shows this frame's pose.
    thisCanvas->UpdateRootLayout();
    UpdateCopyImage();
    // The copy's canvas may have filled its batch earlier this frame, before the copy moved.
    thisCanvas->Rebuild();
    uiCamera->Render();
}

}  // namespace Internal::Visuals::Tutorial
