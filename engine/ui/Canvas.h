#pragma once
// A canvas draws the UI graphics below it. A root canvas in a screen mode covers the screen:
// it sizes and places its rectangle each frame (scaled by its CanvasScaler, when it has one).
// Screen overlay draws in screen pixels on top of every camera; screen camera places the
// canvas planeDistance in front of its camera and draws through it (without a camera it acts
// as an overlay); world space leaves the rectangle where the scene puts it and draws through
// its camera. A nested canvas belongs to its parent's drawing unless it overrides sorting,
// then it draws as its own batch with its own layer and order.
//
// Each frame (LateUpdate) the canvas fills its quad batch with its active graphics in
// hierarchy order (later siblings on top), canvas-group alpha applied, and submits it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// One graphic of a canvas in drawing order, with what its canvas groups make of it.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the canvas groups above it
    bool blocksRaycasts = true;  // no group above it blocks nothing
    bool interactable = true;    // no group above it is non-interactable
    int depth = 0;               // drawing order within its canvas
};

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;  // world units in front of the camera (screen camera mode)
    bool overrideSorting = false;  // nested canvases only
    int sortingOrder = 0;
    float referencePixelsPerUnit = 100;  // sprite pixels per canvas unit at scale 1

    // Throws std::invalid_argument for a layer that SortingLayers does not know.
    void SetSortingLayerName(std::string_view name);
    const std::string& sortingLayerName() const;
    // The layer value and order this canvas draws with (inherited when it does not sort itself).
    int sortingLayerValue() const;
    int effectiveSortingOrder() const;

    // Canvas units to screen pixels of a screen-space root; set by a CanvasScaler.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose batch draws this one: itself when root or overriding sorting.
    Canvas* sortingCanvas();
    RenderMode effectiveRenderMode() const;
    // The camera that maps screen points to this canvas; null for overlays.
    const Camera* eventCamera() const;

    // Sizes and places a screen-space root rectangle now (done every frame anyway).
    void UpdateRootLayout();
    // The graphics this canvas draws, in drawing order (nested canvases that sort themselves
    // are left to them).
    void CollectGraphics(std::vector<CanvasGraphic>& out) const;
    // Fills the batch now.
    void Rebuild();
    const QuadBatch& batch() const { return batch_; }

    // Enabled canvases of a scene, in the order they were enabled, into out (emptied first).
    static void EnabledCanvases(const Scene& scene, std::vector<Canvas*>& out);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    float scaleFactor_ = 1;
    QuadBatch batch_;
    std::vector<CanvasGraphic> graphics_;  // reused by Rebuild
};

}  // namespace engine
