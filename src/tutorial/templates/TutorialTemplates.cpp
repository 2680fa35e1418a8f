/*
 * Assembles each tutorial overlay in code: a builder makes canvases, cameras and a hand through
 * OverlayRig, adds the component that runs them and hands it pointers to the parts. Register ties
 * the builders to their resource paths and so must run before a path is loaded. The blackout and
 * the two highlighters dim through one shared material, while the highlight finger has its own.
 * The demonstration hand is built directly, without a path.
 */
#include "tutorial/templates/TutorialTemplates.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/Blackout.h"
#include "tutorial/CreativeFinger.h"
#include "tutorial/Finger.h"
#include "tutorial/HighlightFinger.h"
#include "tutorial/Highlighter2D.h"
#include "tutorial/Highlighter3D.h"
#include "tutorial/HoleImage.h"
#include "tutorial/TutorialDim.h"
#include "tutorial/templates/OverlayRig.h"

namespace Internal::Visuals::Tutorial {
namespace {

constexpr int kBlackoutOrder = 5;
// Must stay below HighlightFinger::kSortingOrder: both canvases are in the same sorting layer, and
// the hand has to show above the dimming.
constexpr int kHighlightBackgroundOrder = 9;
constexpr int kCreativeOrder = 100;  // above every overlay
constexpr float kHighlightGlow = 0.55f;
const engine::Color kHighlightDim{0.02f, 0.03f, 0.07f, 0.74f};

// A canvas drawn by camera (into its mask) with the copy image in it.
engine::Image& CopyCanvas(engine::Scene& scene, engine::Transform& parent, engine::Camera& camera, engine::Canvas** canvasOut) {
    engine::Canvas& canvas = OverlayRig::Canvas(scene, "Copy Canvas", &parent, "Default", TutorialTemplates::kCopySortingOrder);
    // Unlike the visible overlays, this canvas has its camera from the start, because it is drawn
    // into that camera's mask and not onto the screen.
    canvas.worldCamera = &camera;
    auto* image = scene.Create<engine::RectTransform>("Copy Image", &canvas.transform())->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // Highlighter2D keeps the canvas; the highlight finger needs only the image and passes null.
    if (canvasOut) *canvasOut = &canvas;
    return *image;
}

}  // namespace

// Hands over functions, not objects, so no overlay is created by this call.
void TutorialTemplates::Register() {
    TutorialDim::Register();
    engine::Resources::Register(Blackout::kPath, BuildBlackout);
    engine::Resources::Register(Finger::kPath, BuildFinger);
    engine::Resources::Register(Highlighter2D::kPath, BuildHighlighter2D);
    engine::Resources::Register(Highlighter3D::kPath, BuildHighlighter3D);
    engine::Resources::Register(HighlightFinger::kPath, BuildHighlightFinger);
}

engine::GameObject* TutorialTemplates::BuildBlackout(engine::Scene& scene, engine::Transform* parent) {
    engine::Canvas& canvas = OverlayRig::Canvas(scene, "Blackout", parent, "Overlay", kBlackoutOrder);
    auto* image = OverlayRig::Stretch(scene, "Dim", canvas.transform()).gameObject().AddComponent<HoleImage>();
    // Zero alpha, so a freshly built blackout does not darken the screen before its component
    // fades it in.
    image->SetColor(engine::Color(1, 1, 1, 0));
    // The 2D and 3D highlighters use this same material object, so a value set on it reaches them
    // too.
    image->SetMaterial(&TutorialDim::Shared());
    // The dimming is only a picture: presses pass through it, and holding input back has to be
    // done elsewhere.
    image->SetRaycastTarget(false);
    auto* blackout = canvas.gameObject().AddComponent<Blackout>();
    blackout->canvas = &canvas;
    blackout->image = image;
    return &canvas.gameObject();
}

engine::GameObject* TutorialTemplates::BuildFinger(engine::Scene& scene, engine::Transform* parent) {
    engine::Canvas& canvas = OverlayRig::Canvas(scene, "Finger", parent, Finger::kSortingLayer, Finger::kSortingOrder);
    HandRig rig = OverlayRig::Hand(scene, canvas.transform());
    // Hidden through alpha while the image stays enabled, so showing this hand means raising its
    // alpha. The highlight finger's hand is switched off as a component instead.
    rig.hand->SetAlpha(0);
    auto* finger = canvas.gameObject().AddComponent<Finger>();
    finger->canvas = &canvas;
    finger->fingerPositionPivot = rig.positionPivot;
    finger->fingerScalePivot = rig.scalePivot;
    finger->fingerLocalPivot = rig.localPivot;
    finger->fingerRotationPivot = rig.rotationPivot;
    finger->fingerPS = rig.burst;
    finger->fingerPSLoc = rig.burstLocation;
    finger->fingerImage = rig.hand;
    // The text hangs from the position pivot, so it travels with the hand but is not scaled,
    // pressed or tilted with it.
    finger->infoText = &OverlayRig::Info(scene, *rig.positionPivot);
    return &canvas.gameObject();
}

engine::GameObject* TutorialTemplates::BuildHighlighter2D(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Highlighter2D", parent);
    // A mask of 0 selects no scene layer: this camera is there for the copy canvas, which names it
    // as its worldCamera.
    engine::Camera& camera = OverlayRig::MaskCamera(scene, "Mask Camera", root->transform(), 0);
    engine::Canvas* canvas = nullptr;
    engine::Image& copy = CopyCanvas(scene, root->transform(), camera, &canvas);
    auto* h = root->AddComponent<Highlighter2D>();
    h->uiCamera = &camera;
    h->thisCanvas = canvas;
    h->mimicImage = &copy;
    h->material = &TutorialDim::Shared();
    return root;
}

engine::GameObject* TutorialTemplates::BuildHighlighter3D(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Highlighter3D", parent);
    auto* h = root->AddComponent<Highlighter3D>();
    // The shift makes a mask of one single layer (layer 3 would give 8), so an object has to be on
    // the highlight layer to be drawn into this mask. No copy canvas is needed, as the objects
    // draw themselves.
    h->renderCamera = &OverlayRig::MaskCamera(scene, "Mask Camera", root->transform(), 1u << MaskCamera::kHighlightLayer);
    h->material = &TutorialDim::Shared();
    return root;
}

engine::GameObject* TutorialTemplates::BuildHighlightFinger(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create("Highlight Finger", parent);
    engine::Transform& at = root->transform();
    auto* h = root->AddComponent<HighlightFinger>();
    // This overlay can highlight both kinds of target, so it carries the 2D highlighter's camera
    // with a copy canvas and the 3D highlighter's layer camera side by side.
    h->uiCamera = &OverlayRig::MaskCamera(scene, "Copy Camera", at, 0);
    h->tdCamera = &OverlayRig::MaskCamera(scene, "Object Camera", at, 1u << MaskCamera::kHighlightLayer);
    h->mimicImage = &CopyCanvas(scene, at, *h->uiCamera, nullptr);

    // A material of its own, because the glow set next would otherwise change the shared one and
    // with it the other overlays. The component owns it; the background image below only borrows
    // the pointer.
    h->material = TutorialDim::Make();
    h->material->SetFloat("_Glow", kHighlightGlow);
    // Both colour keys are the same, so along the gradient only the opacity changes: from 0 to
    // 0.74, with 0.37 half way.
    h->gradient.colorKeys = {{kHighlightDim, 0}, {kHighlightDim, 1}};
    h->gradient.alphaKeys = {{0, 0}, {kHighlightDim.a, 1}};
    h->blackoutCanvas = &OverlayRig::Canvas(scene, "Background", &at, HighlightFinger::kSortingLayer, kHighlightBackgroundOrder);
    h->backgroundImage = OverlayRig::Stretch(scene, "Dim", h->blackoutCanvas->transform()).gameObject().AddComponent<HoleImage>();
    h->backgroundImage->SetMaterial(h->material.get());
    h->backgroundImage->SetRaycastTarget(false);

    h->canvas = &OverlayRig::Canvas(scene, "Finger", &at, HighlightFinger::kSortingLayer, HighlightFinger::kSortingOrder);
    HandRig rig = OverlayRig::Hand(scene, h->canvas->transform());
    h->positionPivot = rig.positionPivot;
    h->fingerScalePivot = rig.scalePivot;
    h->fingerLocalPivot = rig.localPivot;
    h->fingerRotationPivot = rig.rotationPivot;
    h->fingerPS = rig.burst;
    h->fingerPSLoc = rig.burstLocation;
    h->fingerImage = rig.hand;
    // Nothing is being pointed at yet, so the hand stays off until the component turns it on.
    rig.hand->SetEnabled(false);
    h->infoText = &OverlayRig::Info(scene, *rig.positionPivot);
    return root;
}

CreativeFinger& TutorialTemplates::BuildCreativeFinger(engine::Scene& scene, engine::Transform* parent, engine::Camera* uiCamera) {
    // The order 0 is only a starting value; the layer and order meant for this hand are passed to
    // Init below.
    engine::Canvas& canvas = OverlayRig::Canvas(scene, "Creative Finger", parent, "Overlay", 0);
    HandRig rig = OverlayRig::Hand(scene, canvas.transform());
    auto* finger = canvas.gameObject().AddComponent<CreativeFinger>();
    finger->canvas = &canvas;
    // It moves the scale pivot itself; the position pivot stays at the canvas's centre.
    finger->fingerScalePivot = rig.scalePivot;
    finger->fingerLocalPivot = rig.localPivot;
    finger->fingerRotationPivot = rig.rotationPivot;
    // Called last, when the canvas and pivots are already in place. The camera may be null, as
    // TutorialWiring passes null when the battle has no SceneManager.
    finger->Init(uiCamera, "Overlay", kCreativeOrder);
    return *finger;
}

}  // namespace Internal::Visuals::Tutorial
