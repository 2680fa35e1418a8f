#pragma once
// One tutorial step on objects of the 3D world: the blackout dims the screen; every frame the
// listed objects alone (moved for one render to layer 1, then put back) are drawn by a camera
// that copies the scene camera into a mask texture that keeps them bright; once the blackout
// has faded in the finger taps on the first of them. A tap less than a tenth of the screen's
// width from that object's projected pivot completes the step: blackout and finger hide,
// OnSuccess runs and the highlighter closes 0.35 s later. In manual mode (AutoClose(false))
// taps only let UI input through the blackout; the owner ends the step with Complete or Close.
// At most one exists, made from the template "Menu/Highlighter3D" on demand. Real time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/HighlightStep.h"
#include "tutorial/MaskCamera.h"

namespace engine {
class Camera;
}

namespace Internal::Visuals::Tutorial {

class Highlighter3D : public HighlightStep {
public:
    static constexpr const char* kPath = "Menu/Highlighter3D";
    static constexpr float kTapRadiusShare = 0.1f;  // of the screen's width

    // Template wiring.
    engine::Camera* renderCamera = nullptr;

    engine::Weak<engine::Camera> copyCamera;
    std::vector<MaskCamera::MaskedObject> highlightObjects;

    Highlighter3D() : HighlightStep("_Mask3D", 0.25f) {}

    static Highlighter3D* THIS();
    static void SetTHIS(Highlighter3D* highlighter);
    static Highlighter3D* Current();  // never creates one

    static Highlighter3D* Highlight(engine::Camera* cameraRendersThisObject, engine::GameObject& object,
                                    engine::Camera* sceneUICamera, float blackoutDelay, std::function<void()> onSuccess,
                                    float releaseDelay = 0.2f, std::string infoText = "", engine::Vec3 offset = engine::Vec3(0));
    static Highlighter3D* HighlightOnly(engine::Camera* cameraRendersThisObject, engine::GameObject& object);
    static void Add(engine::GameObject& object) { THIS()->AddHighlight(object); }
    static void Clear() { THIS()->highlightObjects.clear(); }
    static void Close();

    void AddHighlight(engine::GameObject& object) { highlightObjects.emplace_back(object); }
    void Complete() { Succeed(&Close); }
    std::optional<engine::Vec3> GetTargetPosition() const override;
    void SetCopyCamera(engine::Camera* camera);

protected:
    void Update() override;
};

}  // namespace Internal::Visuals::Tutorial
