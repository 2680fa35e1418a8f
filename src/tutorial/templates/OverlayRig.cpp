/*
 * Creates the canvases, mask cameras, pointing hand and text line from which the tutorial's
 * overlays are put together. The hand is a chain of nested pivots, so its place, size, press and
 * tilt can be animated separately, and the pointers to the chain come back in a HandRig. Nothing
 * here is animated or shown: the component that receives the parts gives a canvas its camera,
 * moves the pivots and plays the burst.
 */
#include "tutorial/templates/OverlayRig.h"

#include "battle/templates/UiColors.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "tutorial/FingerMotion.h"
#include "tutorial/TutorialArt.h"

using engine::UiBuild;

namespace Internal::Visuals::Tutorial {
namespace {

constexpr float kHandScale = 1.4f;           // canvas units per hand sprite pixel
constexpr float kBurstSize = 44;             // canvas units across at birth
constexpr float kBurstGrowth = 3.2f;         // times its birth size when it fades out
constexpr float kBurstLifetime = 0.45f;      // seconds of real time
constexpr engine::Vec2 kInfoSize{980, 180};  // canvas units
constexpr float kInfoFontSize = 60;

// The cast is unchecked, so go must have been created with a RectTransform, as each caller here
// does.
engine::RectTransform& Rect(engine::GameObject& go) { return static_cast<engine::RectTransform&>(go.transform()); }

// With no size of its own a pivot is a bare point, which only passes its position, scale and
// rotation on to its children.
engine::Transform& Pivot(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::RectTransform& r = Rect(*scene.Create<engine::RectTransform>(name, &parent));
    r.SetSizeDelta(engine::Vec2(0));
    return r;
}

// One ring grows from 44 to 44 * 3.2 = 140.8 canvas units while its opacity falls from 0.95 to 0,
// all within 0.45 seconds. Emission is off and nothing plays on awake, so a ring appears only when
// it is asked for.
engine::ParticleSystem& Burst(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject* go = scene.Create<engine::RectTransform>("Tap Burst", &canvas);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.playOnAwake = false;
    system->main.startLifetime = kBurstLifetime;
    system->main.startSpeed = 0;
    system->main.startSize = kBurstSize;
    // Real time, so a tap still animates while the tutorial holds the game clock.
    system->main.useUnscaledTime = true;
    // At one ring per tap, rings living 0.45 seconds reach this limit only at about 18 taps a
    // second.
    system->main.maxParticles = 8;
    system->emission.enabled = false;
    system->shape.shapeType = engine::ParticleSystem::ShapeType::Point;
    system->sizeOverLifetime = {true, 1, kBurstGrowth};
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color.colorKeys = {{engine::Color::White(), 0}, {engine::Color::White(), 1}};
    system->colorOverLifetime.color.alphaKeys = {{0.95f, 0}, {0, 1}};
    system->Stop(true);
    system->SetEnabled(false);  // drawn and stepped by the canvas image below
    auto* image = go->AddComponent<engine::ParticleImage>();
    image->system = system;
    image->SetSprite(&TutorialArt::Ring());
    return *system;
}

}  // namespace

engine::Canvas& OverlayRig::Canvas(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                   const std::string& sortingLayer, int sortingOrder) {
    engine::GameObject* go = scene.Create<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = kPlaneDistance;
    canvas->SetSortingLayerName(sortingLayer);
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = engine::Vec2(1080, 1920);
    // Expand keeps the canvas at least as large as the reference both ways: a 1080 x 2400 screen
    // scales by min(1, 1.25) = 1 and gets a canvas 2400 units tall, so sizes written for 1080 x
    // 1920 still fit.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return *canvas;
}

engine::Transform& OverlayRig::Stretch(engine::Scene& scene, const std::string& name, engine::Transform& parent) {
    return UiBuild::Stretch(scene, name, parent);
}

engine::Camera& OverlayRig::MaskCamera(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                       std::uint32_t cullingMask) {
    auto* camera = scene.Create(name, &parent)->AddComponent<engine::Camera>();
    camera->cullingMask = cullingMask;
    camera->backgroundColor = engine::Color::Clear();
    camera->SetEnabled(false);
    return *camera;
}

// The nesting order matters. Scale stands above the offset, so the press travel grows and shrinks
// with the hand; tilt stands below it, so turning the hand does not swing the direction of the
// press.
HandRig OverlayRig::Hand(engine::Scene& scene, engine::Transform& canvas) {
    HandRig rig;
    rig.positionPivot = &Pivot(scene, "Finger Position", canvas);
    rig.scalePivot = &Pivot(scene, "Finger Scale", *rig.positionPivot);
    rig.localPivot = &Pivot(scene, "Finger Offset", *rig.scalePivot);
    // The hand starts in its released pose, away from the target, so that a press has a way to
    // travel.
    rig.localPivot->SetLocalPosition(FingerMotion::kReleaseOffset);
    rig.rotationPivot = &Pivot(scene, "Finger Tilt", *rig.localPivot);

    const engine::Sprite& sprite = TutorialArt::Hand();
    engine::GameObject* handObject = scene.Create<engine::RectTransform>("Hand", rig.rotationPivot);
    engine::RectTransform& hand = Rect(*handObject);
    // The fingertip's pixel becomes a fraction of the sprite: pixel 50 of 200 would give 0.25. The
    // hand's local position then places the fingertip itself, whatever kHandScale is.
    hand.SetPivot({TutorialArt::kHandTip.x / sprite.rect.width, TutorialArt::kHandTip.y / sprite.rect.height});
    hand.SetSizeDelta(engine::Vec2(sprite.rect.width, sprite.rect.height) * kHandScale);
    // Pressed, the offset pivot stands at kPressOffset: the tip then lands on the target.
    hand.SetLocalPosition(-FingerMotion::kPressOffset);
    rig.hand = handObject->AddComponent<engine::Image>();
    rig.hand->SetSprite(&sprite);
    // The hand lies over the thing it points at, so it must not catch the press meant for it.
    rig.hand->SetRaycastTarget(false);

    rig.burstLocation = &Pivot(scene, "Burst Location", *rig.rotationPivot);
    // The same offset as the hand's, so this point stays on the fingertip through press and tilt.
    // The burst itself hangs from the canvas, outside the pivots, and has to be brought here when
    // it is played.
    rig.burstLocation->SetLocalPosition(-FingerMotion::kPressOffset);
    rig.burst = &Burst(scene, canvas);
    return rig;
}

engine::Text& OverlayRig::Info(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject* go = scene.Create<engine::RectTransform>("Info", &parent);
    // Centred on the 1080-unit reference width, the box leaves 50 units free at each side.
    Rect(*go).SetSizeDelta(kInfoSize);
    engine::Text& text = UiBuild::Label(*go, "", kInfoFontSize, true, UiColors::kInk);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace Internal::Visuals::Tutorial
