#include "tutorial/Highlighter2D.h"

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/Blackout.h"
#include "tutorial/CopyImage.h"
#include "tutorial/Finger.h"
#include "tutorial/MaskTexture.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
namespace {
engine::OneInstance<Highlighter2D>& Instance() {
    static engine::OneInstance<Highlighter2D> current;
    return current;
}
}  // namespace

Highlighter2D* Highlighter2D::THIS() { return OverlayInstance::Get(Instance(), kPath); }
void Highlighter2D::SetTHIS(Highlighter2D* highlighter) { Instance().Hold(highlighter); }
Highlighter2D* Highlighter2D::Current() { return Instance().Live(); }

Highlighter2D* Highlighter2D::Highlight(engine::Camera* sceneUICamera, engine::Image* image, float blackoutDelay,
                                        std::function<void()> onSuccess, float releaseDelay, std::string infoText,
                                        engine::Vec3 offset) {
    engine::Weak<engine::Camera> camera(sceneUICamera);
    Blackout::Show(sceneUICamera, blackoutDelay, [camera, releaseDelay, infoText = std::move(infoText), offset] {
        Highlighter2D* armed = THIS();
        armed->canCheck = true;
        if (armed->pressThrough)
            if (engine::Image* image = armed->copyImage.get()) Blackout::THIS()->SetHole(&image->gameObject());
        engine::Weak<Highlighter2D> target(armed);
        Finger::Show(camera.get(), [target] { return target ? target->GetTargetPosition() : std::nullopt; }, releaseDelay)
            ->SetText(infoText, offset);
    });
    Highlighter2D* h = THIS();
    h->SetCopyImage(image);
    h->sceneUICamera = sceneUICamera;
    h->canCheck = false;
    h->OnSuccess = std::move(onSuccess);
    h->closeTween.Kill();
    h->autoClose = true;
    h->pressThrough = false;
    return h;
}

void Highlighter2D::Close() {
    Highlighter2D* h = THIS();
    // A close still pending would otherwise close whichever highlighter comes next.
    h->closeTween.Kill();
    h->ForgetMask();
    h->scene().Destroy(&h->gameObject());
    Instance().Hold(nullptr);
}

std::optional<engine::Vec3> Highlighter2D::GetTargetPosition() const {
    if (!mimicImage) return std::nullopt;
    return mimicImage->transform().position();
}

void Highlighter2D::SetCopyImage(engine::Image* image) {
    copyImage = image;
    if (image) {
        mimicImage->SetSprite(image->sprite());
        mimicImage->SetType(image->type());
        mimicImage->SetPixelsPerUnitMultiplier(image->pixelsPerUnitMultiplier());
    }
    uiCamera->targetTexture = &MaskTexture();
    uiCamera->SetEnabled(false);
}

engine::RenderTexture& Highlighter2D::MaskTexture() {
    if (renderTexture) return *renderTexture;
    renderTexture = std::make_unique<engine::RenderTexture>(static_cast<int>(renderResolution * static_cast<float>(engine::Screen::width)),
                                                            static_cast<int>(renderResolution * static_cast<float>(engine::Screen::height)),
                                                            0, renderFormat);
    material->SetTexture(renderTextureMaskKey, renderTexture.get());
    return *renderTexture;
}

void Highlighter2D::ForgetMask() { MaskTexture::Forget(material, renderTextureMaskKey, renderTexture.get()); }

void Highlighter2D::OnDestroy() {
    // Torn down with its scene rather than closed: the shared material must not keep the texture.
    ForgetMask();
}

void Highlighter2D::Update() {
    const engine::Input& input = scene().input;
    engine::Image* image = copyImage.get();
    if (!autoClose || !canCheck || !image || !input.pointerWentDown) return;
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), input.pointerPosition,
                                                                         sceneUICamera.get(), local) ||
        !image->rectTransform().rect().Contains(local))
        return;
    Blackout::Hide(kCloseDelay);
    closeTween = scene().tweens.DelayedCall(kCloseDelay, [] { Close(); }).SetUpdate(engine::TweenClock::Realtime);
    canCheck = false;
    Finger::Hide();
    if (OnSuccess) OnSuccess();
}

void Highlighter2D::UpdateCopyImage() {
    if (const engine::Image* image = copyImage.get()) CopyImage::Follow(*mimicImage, *image, thisCanvas->transform().localScale().x);
}

void Highlighter2D::LateUpdate() {
    if (const engine::Camera* scenic = sceneUICamera.get()) {
        Core::Helper::Mimic(*uiCamera, *scenic);
        Core::Helper::Mimic(scenic->transform(), uiCamera->transform());
    }
    thisCanvas->UpdateRootLayout();
    UpdateCopyImage();
    // The copy's canvas may have filled its batch earlier this frame, before the copy moved.
    thisCanvas->Rebuild();
    uiCamera->Render();
}

}  // namespace Internal::Visuals::Tutorial
