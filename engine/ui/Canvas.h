#pragma once
// A canvas draws the UI graphics below it. A root canvas in a screen mode covers the screen:
// it sizes and places its rectangle each frame (scaled by its CanvasScaler, when it has one).
// Screen overlay draws in screen pixels on top of every camera; screen camera places the
// canvas planeDistance in front of its camera and draws through it (without a camera it acts
// as an overlay); world space leaves the rectangle where the scene puts it and draws through
// its camera. A nested canvas belongs to its parent's drawing unless it overrides sorting,
// then it draws as its own batch with its own layer and order.
//
// Its quad batch holds its active graphics in hierarchy order (later siblings on top),
// canvas-group alpha applied, and is submitted each frame (LateUpdate). It is refilled only
// after a change under the canvas reached it: the transforms it draws report pose, rectangle
// and hierarchy changes, graphics and canvas groups report theirs, and a canvas that moved as a
// whole re-places its graphics. Only stale graphics are populated again; a structural change
// (activation, parenting, order, components, groups) walks again only the children of the
// canvas it happened under, and the canvas's own object or too many children at once walk all.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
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
    const Transform* branch = nullptr;  // the canvas's child it lies under; null on the canvas itself
};

class Canvas : public Component {
public:
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;  // world units in front of the camera (screen camera mode)
    int sortingOrder = 0;

    // Nested canvases only: draws as its own batch.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override);
    // Sprite pixels per canvas unit at scale 1.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels);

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
    // The same, kept between frames and walked again only after a structural change.
    const std::vector<CanvasGraphic>& graphics();
    // Walks the hierarchy and fills the batch now.
    void Rebuild();
    const QuadBatch& batch() const { return batch_; }
    // Room for this many graphics and triangle corners, so a canvas whose contents are bounded
    // (a pool's) fills up for the first time without allocating.
    void Reserve(std::size_t graphics, std::size_t vertices);

    // Enabled canvases of a scene, in the order they were enabled, into out (emptied first).
    static void EnabledCanvases(const Scene& scene, std::vector<Canvas*>& out);
    // Tells the canvases that draw t (up to the one that sorts itself) of a change there.
    static void MarkChanged(const Transform& t, TransformChange change);
    // A canvas group on t changed: the canvas that draws t and every canvas below t.
    static void MarkGroupChanged(const Transform& t);
    // The same for a change of what a graphic on t looks like, which moves no rays.
    static void MarkRedraw(const Transform& t, TransformChange change = TransformChange::Rectangle);
    // Counts the changes that may move rays (all but MarkRedraw), so that the event system can
    // tell "nothing changed".
    static std::uint64_t changes() { return changes_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void LayOutRoot();  // UpdateRootLayout of a canvas known to be a root
    // Space, camera and sorting from the root and the canvas that sorts this one: cheap, so set every frame.
    void PlaceBatch(const Canvas& root, const Canvas& sorting);
    void Refill();  // after PlaceBatch
    bool Patch();  // false: the batch must be filled afresh
    void MarkParentsChanged();
    // A structural change under child (null: on the canvas itself or unknown).
    void BranchChanged(const Transform* child);
    // Walks only the changed children again and keeps the graphics of the others.
    void Splice();

    static constexpr std::size_t kMaxChangedBranches = 64;  // more in one frame: walk everything

    bool overrideSorting_ = false;
    float referencePixelsPerUnit_ = 100;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    float scaleFactor_ = 1;
    QuadBatch batch_;
    std::vector<CanvasGraphic> graphics_;
    std::vector<std::uint32_t> firstVertex_;  // where each of graphics_ starts in the batch
    std::vector<CanvasGraphic> spliced_;  // the list being spliced, kept for its room
    // Children changed since graphics_ was collected; never dereferenced, as they may be gone.
    std::vector<const Transform*> changedBranches_;
    bool structureChanged_ = true;  // graphics_ must be collected again
    bool meshChanged_ = true;       // the batch must be refilled
    Mat4 filledAt_{0};              // this canvas's matrix when the batch was filled
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
