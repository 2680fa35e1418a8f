/*
 * Runs a tutorial step whose target is an object of the 3D world. Highlight raises the blackout,
 * lists the object through HighlightOnly and begins the step; Update then judges presses and
 * redraws the mask. Only the first listed object guides the finger and the tap test, while objects
 * added later are just kept bright.
 */
#include "tutorial/Highlighter3D.h"

#include <glm/geometric.hpp>

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "tutorial/Blackout.h"
#include "tutorial/OverlayInstance.h"

namespace Internal::Visuals::Tutorial {
Highlighter3D* Highlighter3D::THIS() { return OverlayInstance::Get<Highlighter3D>(); }
void Highlighter3D::SetTHIS(Highlighter3D* highlighter) { OverlayInstance::Held<Highlighter3D>().Hold(highlighter); }
Highlighter3D* Highlighter3D::Current() { return OverlayInstance::Held<Highlighter3D>().Live(); }

Highlighter3D* Highlighter3D::Highlight(engine::Camera* cameraRendersThisObject, engine::GameObject& object,
                                        engine::Camera* sceneUICamera, float blackoutDelay, std::function<void()> onSuccess,
                                        float releaseDelay, std::string infoText, engine::Vec3 offset) {
    ShowBlackout(sceneUICamera, blackoutDelay, [] { return THIS(); }, {releaseDelay, std::move(infoText), offset});
    Highlighter3D* h = HighlightOnly(cameraRendersThisObject, object);
    h->Begin(sceneUICamera, std::move(onSuccess));
    return h;
}

Highlighter3D* Highlighter3D::HighlightOnly(engine::Camera* cameraRendersThisObject, engine::GameObject& object) {
    Highlighter3D* h = THIS();
    h->highlightObjects.clear();
    h->AddHighlight(object);
    h->SetCopyCamera(cameraRendersThisObject);
    // Presses are ignored from here until canCheck is set again, so a reused highlighter can't be
    // completed while its next step is still starting.
    h->canCheck = false;
    return h;
}

void Highlighter3D::Close() {
    THIS()->Shut();
    OverlayInstance::Held<Highlighter3D>().Hold(nullptr);
}

std::optional<engine::Vec3> Highlighter3D::GetTargetPosition() const {
    const engine::Camera* copy = copyCamera.get();
    const engine::Camera* ui = sceneUICamera.get();
    if (highlightObjects.empty() || !copy || !ui) return std::nullopt;
    const engine::GameObject* first = highlightObjects.front().go.get();
    if (!first) return std::nullopt;
    // The pivot goes through two cameras: the object's own camera turns it into screen pixels, and
    // the UI camera turns those into a world point where the finger covers the object.
    return ui->ScreenToWorldPoint(copy->WorldToScreenPoint(first->transform().position()));
}

void Highlighter3D::SetCopyCamera(engine::Camera* camera) {
    copyCamera = camera;
    // The camera's settings are copied once, here; RenderAlone later follows only its pose.
    if (camera) Core::Helper::Mimic(*renderCamera, *camera);
    DrawMaskWith(*renderCamera);
}

void Highlighter3D::Update() {
    const engine::Input& input = scene().input;
    const engine::Camera* copy = copyCamera.get();
    if (autoClose && canCheck && input.pointerWentDown && !highlightObjects.empty() && copy) {
        if (const engine::GameObject* first = highlightObjects.front().go.get()) {
            const engine::Vec3 s = copy->WorldToScreenPoint(first->transform().position());
            const float d = glm::distance(engine::Vec2(s.x, s.y), input.pointerPosition);
            // The radius comes from the width alone: on a screen 1080 pixels wide, a press 107
            // pixels from the pivot counts and one at 108 doesn't.
            if (d < kTapRadiusShare * static_cast<float>(engine::Screen::width)) {
                Complete();
                // Complete can lead to the caller's code, which may start another highlight, so
                // the camera and list read above are not used after it.
                return;
            }
        }
    } else if (!autoClose && canCheck && input.pointerWentDown) {
        // Current is asked instead of THIS, so that a press never creates a blackout just to
        // unblock it.
        if (Blackout* blackout = Blackout::Current()) blackout->SetBlock(false);
    }
    if (copy) MaskCamera::RenderAlone(*renderCamera, *copy, highlightObjects);
}

}  // namespace Internal::Visuals::Tutorial
