#pragma once
// A self-contained highlight: its own dimming background (colour along a gradient), its own
// cameras and masks for a highlighted UI image (copied every frame) and for highlighted 3D
// objects (drawn alone every frame), and its own pointing hand, hidden until the
// first press after the delay, then held 0.25 s per press with 1.5 s between a release and the
// next press. It judges no taps: the caller opens it, may add objects and fade the background,
// and closes it. The background catches pointer input everywhere but over the highlighted
// image, which stays usable. At most one is referenced, made from "Menu/Highlight Finger".
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/render/RenderTexture.h"
#include "tutorial/FingerMotion.h"
#include "tutorial/MaskCamera.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class HoleImage;

class HighlightFinger : public engine::Component {
public:
    static constexpr const char* kPath = "Menu/Highlight Finger";
    static constexpr const char* kSortingLayer = "Overlay";
    static constexpr int kSortingOrder = 10;
    static constexpr float kHold = 0.25f;             // seconds of real time a press is held
    static constexpr float kPause = 1.5f;             // seconds of real time from a release to the next press
    static constexpr float kUiMaskShare = 0.1f;       // of the screen's width and height
    static constexpr float kObjectMaskShare = 0.25f;  // of the screen's width and height

    // Template wiring.
    engine::Canvas* canvas = nullptr;
    engine::Canvas* blackoutCanvas = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Camera* tdCamera = nullptr;
    engine::Transform* positionPivot = nullptr;
    engine::Transform* fingerScalePivot = nullptr;
    engine::Transform* fingerLocalPivot = nullptr;
    engine::Transform* fingerRotationPivot = nullptr;
    engine::ParticleSystem* fingerPS = nullptr;
    engine::Transform* fingerPSLoc = nullptr;
    engine::Image* fingerImage = nullptr;
    HoleImage* backgroundImage = nullptr;
    std::shared_ptr<engine::Material> material;
    engine::Gradient gradient;
    engine::Image* mimicImage = nullptr;
    engine::Text* infoText = nullptr;  // travels with the hand

    engine::Weak<engine::Camera> tdCopyCamera;
    engine::Weak<engine::Image> copyImage;
    engine::Weak<engine::GameObject> followTransform;  // the object of the image's RectTransform
    std::vector<MaskCamera::MaskedObject> highlightObjects;
    engine::RoutineHandle sequence;
    engine::Vec3 targetPositionWorld{0}, targetPositionScreen{0}, targetPositionView{0};
    float currentStep = 0;
    std::unique_ptr<engine::RenderTexture> renderTextureUI, renderTexture3D;
    engine::Tween fadeTween;

    static HighlightFinger* Current();
    static void Create(engine::Camera* cam, engine::Image& image, float delay);
    static void Create(engine::Camera* cam, engine::Camera* copyCam, engine::GameObject& targetObject, float delay);
    static void AddHighlightObject(engine::GameObject& targetObject);
    static void CloseStatic();

    void Init(engine::Camera* cam, engine::Image& image, float delay);
    void Init(engine::Camera* cam, engine::Camera* copyCam, engine::GameObject& targetObject, float delay);
    void UpdateFingerPosition();
    void UpdateMimicImage();
    void UpdateCameraPosition();
    void Release();
    void Fade(float end, float duration, float delay, std::function<void()> endAction = nullptr);
    void Close();
    void SetText(const std::string& info, engine::Vec3 offset);

protected:
    // The hand and the copy image follow their targets, then the 3D mask is drawn.
    void LateUpdate() override;

private:
    static HighlightFinger& Made();
    void Begin(engine::Camera* cam);
    void Restart(float delay);
    engine::Routine Sequence(float delay);
    void Press();
    void SetStep(float step);
    std::unique_ptr<engine::RenderTexture> MakeMask(engine::Camera& camera, float share, const char* key);
    FingerPivots pivots() const { return {fingerScalePivot, fingerLocalPivot, fingerRotationPivot}; }
};

}  // namespace Internal::Visuals::Tutorial
