#pragma once
// What both tutorial highlighters do around their own target. Opening a step shows the
// blackout; once it has faded in the step is armed (canCheck) and the finger points at
// GetTargetPosition, with an optional info text. Succeeding hides blackout and finger at once,
// runs OnSuccess and closes the highlighter kCloseDelay later; a new step opened from OnSuccess
// kills that close. The mask texture on the shared dimming material is made once per
// highlighter and taken off the material however the highlighter ends. Real time throughout.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class HighlightStep : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.35f;  // seconds of real time; also the blackout's fade out

    // Template wiring.
    engine::Material* material = nullptr;
    std::string renderTextureMaskKey;
    engine::RenderTextureFormat renderFormat = engine::RenderTextureFormat::ARGB32;
    float renderResolution;  // of the screen's width and height

    engine::Weak<engine::Camera> sceneUICamera;
    std::unique_ptr<engine::RenderTexture> renderTexture;
    bool canCheck = false;
    bool autoClose = true;
    std::function<void()> OnSuccess;
    engine::Tween closeTween;

    HighlightStep(std::string maskKey, float resolution) : renderTextureMaskKey(std::move(maskKey)), renderResolution(resolution) {}

    void AutoClose(bool state) { autoClose = state; }
    virtual std::optional<engine::Vec3> GetTargetPosition() const = 0;

protected:
    struct Pointing {
        float releaseDelay;
        std::string infoText;
        engine::Vec3 offset;
    };
    // armed: the highlighter the step belongs to once the blackout is in (made if gone by then).
    static void ShowBlackout(engine::Camera* sceneUICamera, float blackoutDelay, std::function<HighlightStep*()> armed,
                             Pointing pointing);
    void Begin(engine::Camera* sceneUICamera, std::function<void()> onSuccess);
    void Succeed(void (*close)());
    // Kills a pending close and the mask; the caller forgets its instance.
    void Shut();
    // The camera draws into the mask when it is told to render, never on its own.
    void DrawMaskWith(engine::Camera& camera);
    virtual void OnArmed() {}
    void OnDestroy() override;

private:
    void ForgetMask();
};

}  // namespace Internal::Visuals::Tutorial
