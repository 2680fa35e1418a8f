#include "tutorial/Highlighter3D.h"

#include <glm/geometric.hpp>

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Material.h"
#include "tutorial/Blackout.h"
#include "tutorial/Finger.h"
#include "tutorial/MaskTexture.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
namespace {
engine::OneInstance<Highlighter3D>& Instance() {
    static engine::OneInstance<Highlighter3D> current;
    return current;
}
}  // namespace

Highlighter3D* Highlighter3D::THIS() { return OverlayInstance::Get(Instance(), kPath); }
void Highlighter3D::SetTHIS(Highlighter3D* highlighter) { Instance().Hold(highlighter); }
Highlighter3D* Highlighter3D::Current() { return Instance().Live(); }

Highlighter3D* Highlighter3D::Highlight(engine::Camera* cameraRendersThisObject, engine::GameObject& object,
                                        engine::Camera* sceneUICamera, float blackoutDelay, std::function<void()> onSuccess,
                                        float releaseDelay, std::string infoText, engine::Vec3 offset) {
    engine::Weak<engine::Camera> camera(sceneUICamera);
    Blackout::Show(sceneUICamera, blackoutDelay, [camera, releaseDelay, infoText = std::move(infoText), offset] {
        Highlighter3D* armed = THIS();
        armed->canCheck = true;
        engine::Weak<Highlighter3D> target(armed);
        Finger::Show(camera.get(), [target] { return target ? target->GetTargetPosition() : std::nullopt; }, releaseDelay)
            ->SetText(infoText, offset);
    });
    Highlighter3D* h = THIS();
    h->highlightObjects.clear();
    h->AddHighlight(object);
    h->SetCopyCamera(cameraRendersThisObject);
    h->sceneUICamera = sceneUICamera;
    h->canCheck = false;
    h->OnSuccess = std::move(onSuccess);
    h->closeTween.Kill();
    h->autoClose = true;
    return h;
}

Highlighter3D* Highlighter3D::HighlightOnly(engine::Camera* cameraRendersThisObject, engine::GameObject& object) {
    Highlighter3D* h = THIS();
    h->highlightObjects.clear();
    h->AddHighlight(object);
    h->SetCopyCamera(cameraRendersThisObject);
    h->canCheck = false;
    return h;
}

void Highlighter3D::Close() {
    Highlighter3D* h = THIS();
    // A close still pending would otherwise close whichever highlighter comes next.
    h->closeTween.Kill();
    h->ForgetMask();
    h->scene().Destroy(&h->gameObject());
    Instance().Hold(nullptr);
}

void Highlighter3D::Complete() {
    Blackout::Hide(kCloseDelay);
    closeTween = scene().tweens.DelayedCall(kCloseDelay, [] { Close(); }).SetUpdate(engine::TweenClock::Realtime);
    canCheck = false;
    Finger::Hide();
    if (OnSuccess) OnSuccess();
}

std::optional<engine::Vec3> Highlighter3D::GetTargetPosition() const {
    const engine::Camera* copy = copyCamera.get();
    const engine::Camera* ui = sceneUICamera.get();
    if (highlightObjects.empty() || !copy || !ui) return std::nullopt;
    const engine::GameObject* first = highlightObjects.front().go.get();
    if (!first) return std::nullopt;
    return ui->ScreenToWorldPoint(copy->WorldToScreenPoint(first->transform().position()));
}

void Highlighter3D::SetCopyCamera(engine::Camera* camera) {
    copyCamera = camera;
    if (camera) Core::Helper::Mimic(*renderCamera, *camera);
    if (!renderTexture) {
        renderTexture = std::make_unique<engine::RenderTexture>(
            static_cast<int>(renderResolution * static_cast<float>(engine::Screen::width)),
            static_cast<int>(renderResolution * static_cast<float>(engine::Screen::height)), 0, renderFormat);
        material->SetTexture(renderTextureMaskKey, renderTexture.get());
    }
    renderCamera->targetTexture = renderTexture.get();
    renderCamera->SetEnabled(false);
}

void Highlighter3D::ForgetMask() { MaskTexture::Forget(material, renderTextureMaskKey, renderTexture.get()); }

void Highlighter3D::OnDestroy() {
    // Torn down with its scene rather than closed: the shared material must not keep the texture.
    ForgetMask();
}

void Highlighter3D::Update() {
    const engine::Input& input = scene().input;
    const engine::Camera* copy = copyCamera.get();
    if (autoClose && canCheck && input.pointerWentDown && !highlightObjects.empty() && copy) {
        if (const engine::GameObject* first = highlightObjects.front().go.get()) {
            const engine::Vec3 s = copy->WorldToScreenPoint(first->transform().position());
            const float d = glm::distance(engine::Vec2(s.x, s.y), input.pointerPosition);
            if (d < kTapRadiusShare * static_cast<float>(engine::Screen::width)) {
                Complete();
                return;
            }
        }
    } else if (!autoClose && canCheck && input.pointerWentDown) {
        if (Blackout* blackout = Blackout::Current()) blackout->SetBlock(false);
    }
    if (!copy) return;
    Core::Helper::Mimic(copy->transform(), renderCamera->transform());
    for (const HighlightObject& h : highlightObjects)
        if (engine::GameObject* g = h.go.get()) g->layer = kHighlightLayer;
    renderCamera->Render();
    for (const HighlightObject& h : highlightObjects) h.Reset();
}

}  // namespace Internal::Visuals::Tutorial
