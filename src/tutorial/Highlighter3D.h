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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class Highlighter3D : public engine::Component {
public:
    static constexpr const char* kPath = "Menu/Highlighter3D";
    static constexpr int kHighlightLayer = 1;
    static constexpr float kCloseDelay = 0.35f;     // seconds of real time
    static constexpr float kTapRadiusShare = 0.1f;  // of the screen's width

    struct HighlightObject {
        int originalLayer = 0;
        engine::Weak<engine::GameObject> go;
        explicit HighlightObject(engine::GameObject& object) : originalLayer(object.layer), go(&object) {}
        void Reset() const {
            if (engine::GameObject* g = go.get()) g->layer = originalLayer;
        }
    };

    // Template wiring.
    engine::Camera* renderCamera = nullptr;
    engine::Weak<engine::Camera> sceneUICamera;
    engine::Material* material = nullptr;
    std::string renderTextureMaskKey = "_Mask3D";
    engine::RenderTextureFormat renderFormat = engine::RenderTextureFormat::ARGB32;
    float renderResolution = 0.25f;  // of the screen's width and height
    engine::Weak<engine::Camera> copyCamera;
    std::unique_ptr<engine::RenderTexture> renderTexture;
    bool autoClose = true;
    bool canCheck = false;
    std::function<void()> OnSuccess;
    engine::Tween closeTween;
    std::vector<HighlightObject> highlightObjects;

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
    void Complete();
    void AutoClose(bool state) { autoClose = state; }
    std::optional<engine::Vec3> GetTargetPosition() const;
    void SetCopyCamera(engine::Camera* camera);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ForgetMask();
};

}  // namespace Internal::Visuals::Tutorial
