#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

// Canvases by the transform of their object: every change of a watched transform asks for the
// canvases above it, which a type test of each component there would make costly.
std::unordered_multimap<const Transform*, Canvas*>& ByTransform() {
    static std::unordered_multimap<const Transform*, Canvas*> map;
    return map;
}

const Canvas* ParentCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (const Canvas* p = t->gameObject().GetComponent<Canvas>(); p && p->enabled()) return p;
    return nullptr;
}

const Canvas* SortingCanvasOf(const Canvas& c) {
    const Canvas* at = &c;
    while (!at->overrideSorting()) {
        const Canvas* up = ParentCanvas(*at);
        if (!up) break;
        at = up;
    }
    return at;
}

const Canvas* RootOf(const Canvas& c) {
    const Canvas* at = &c;
    while (const Canvas* up = ParentCanvas(*at)) at = up;
    return at;
}

// How a root canvas draws: a screen camera canvas without its camera is an overlay.
RenderMode ModeOf(const Canvas& root) {
    if (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera) return RenderMode::ScreenSpaceOverlay;
    return root.renderMode;
}

void Unqueue(const QuadBatch* batch) { std::erase(QuadQueue::batches(), batch); }

}  // namespace

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform()))
        throw std::logic_error("Canvas on '" + gameObject().name + "' needs a RectTransform (create it with Create<RectTransform>)");
    Transform::SetChangeHook(&Canvas::MarkChanged);
    transform().SetCollectsChanges(true);
    ByTransform().emplace(&transform(), this);
    changedBranches_.reserve(kMaxChangedBranches);
}

Canvas::~Canvas() {
    auto [first, last] = ByTransform().equal_range(&transform());
    for (auto it = first; it != last; ++it)
        if (it->second == this) {
            ByTransform().erase(it);
            return;
        }
}

void Canvas::OnEnable() {
    ++changes_;
    Enabled().push_back(this);
    structureChanged_ = true;
    MarkParentsChanged();
    UpdateRootLayout();
}

void Canvas::OnDisable() {
    ++changes_;
    std::erase(Enabled(), this);
    Unqueue(&batch_);
    MarkParentsChanged();
}

void Canvas::MarkParentsChanged() {
    if (const Transform* parent = transform().parent()) MarkChanged(*parent, TransformChange::Hierarchy);
}

void Canvas::SetOverrideSorting(bool override) {
    if (override == overrideSorting_) return;
    overrideSorting_ = override;
    structureChanged_ = true;
    MarkParentsChanged();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (pixels == referencePixelsPerUnit_) return;
    referencePixelsPerUnit_ = pixels;
    // Sprite borders are sized by it: everything drawn here is stale.
    CollectGraphics(graphics_);
    for (const CanvasGraphic& e : graphics_) e.graphic->SetVerticesDirty();
}

void Canvas::MarkChanged(const Transform& t, TransformChange change) {
    ++changes_;
    MarkRedraw(t, change);
}

void Canvas::MarkRedraw(const Transform& t, TransformChange change) {
    const Transform* below = nullptr;  // the child of at on the way up from t
    for (const Transform* at = &t; at; below = at, at = at->parent()) {
        if (!at->collectsChanges()) continue;
        bool drawsItself = false;
        auto [first, last] = ByTransform().equal_range(at);
        for (auto it = first; it != last; ++it) {
            Canvas* c = it->second;
            if (change == TransformChange::Hierarchy) c->BranchChanged(below);
            c->meshChanged_ = true;
            // One that is going away passes the change on to the canvas that will draw its graphics.
            drawsItself = drawsItself || (c->isActiveAndEnabled() && c->overrideSorting_);
        }
        if (drawsItself) return;
    }
}

void Canvas::BranchChanged(const Transform* child) {
    if (structureChanged_) return;
    if (!child || changedBranches_.size() == kMaxChangedBranches) {
        structureChanged_ = true;
        changedBranches_.clear();
        return;
    }
    if (std::find(changedBranches_.begin(), changedBranches_.end(), child) == changedBranches_.end()) changedBranches_.push_back(child);
}

void Canvas::EnabledCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled())
        if (&c->scene() == &scene && c->isActiveAndEnabled()) out.push_back(c);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    std::optional<int> value = SortingLayers::ValueOf(name);
    if (!value)
        throw std::invalid_argument("Canvas '" + gameObject().name + "': no sorting layer named \"" + std::string(name) + "\"");
    sortingLayerName_ = std::string(name);
    sortingLayerValue_ = *value;
}

const std::string& Canvas::sortingLayerName() const { return SortingCanvasOf(*this)->sortingLayerName_; }
int Canvas::sortingLayerValue() const { return SortingCanvasOf(*this)->sortingLayerValue_; }
int Canvas::effectiveSortingOrder() const { return SortingCanvasOf(*this)->sortingOrder; }

void Canvas::SetScaleFactor(float f) {
    if (f > 0) scaleFactor_ = f;
}

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }
bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }
Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(RootOf(*this)); }
Canvas* Canvas::sortingCanvas() { return const_cast<Canvas*>(SortingCanvasOf(*this)); }

RenderMode Canvas::effectiveRenderMode() const { return ModeOf(*RootOf(*this)); }

const Camera* Canvas::eventCamera() const {
    if (effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return RootOf(*this)->worldCamera.get();
}

void Canvas::UpdateRootLayout() {
    if (isRootCanvas()) LayOutRoot();
}

void Canvas::LayOutRoot() {
    RenderMode mode = ModeOf(*this);
    if (mode == RenderMode::WorldSpace) return;
    const Camera* cam = mode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    Vec2 pixels = cam ? Vec2(cam->pixelWidth() * cam->rect.width, cam->pixelHeight() * cam->rect.height)
                      : Vec2(Screen::width, Screen::height);
    if (pixels.x <= 0 || pixels.y <= 0) return;  // a minimised window keeps the last layout
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ScaleFor(pixels));

    Vec3 position(pixels * 0.5f, 0);
    Quat rotation(1, 0, 0, 0);
    float unitsPerPixel = 1;  // world units per screen pixel
    if (cam) {
        const Transform& ct = cam->transform();
        float viewHeight = cam->orthographic ? 2 * cam->orthographicSize
                                             : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        unitsPerPixel = viewHeight / pixels.y;
        position = ct.position() + ct.forward() * planeDistance;
        rotation = ct.rotation();
    }

    RectTransform& rt = rectTransform();
    if (rt.pivot() != Vec2(0.5f)) rt.SetPivot(Vec2(0.5f));
    Vec2 size = pixels / scaleFactor_;
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    Vec3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vec3(1);
    Vec3 scale = Vec3(scaleFactor_ * unitsPerPixel) / parentScale;
    if (rt.localScale() != scale) rt.SetLocalScale(scale);
    if (glm::distance(rt.position(), position) > 1e-4f) rt.SetPosition(position);
    if (rt.rotation() != rotation) rt.SetRotation(rotation);
}

void Canvas::MarkGroupChanged(const Transform& t) {
    MarkChanged(t, TransformChange::Hierarchy);
    for (Canvas* c : Enabled())
        if (c->transform().IsChildOf(&t)) c->structureChanged_ = c->meshChanged_ = true;
}

namespace {
// branch: the canvas's child go lies under, null for the canvas's own object.
void Collect(GameObject& go, const Canvas& owner, CanvasGroup::State parentState, const Transform* branch,
             std::vector<CanvasGraphic>& out) {
    if (!go.activeInHierarchy() || go.destroyPending()) return;
    go.transform().Watch();  // a plain transform between rectangles moves them too
    if (auto* nested = go.GetComponent<Canvas>(); nested && nested != &owner && nested->enabled() && nested->overrideSorting())
        return;  // draws itself
    CanvasGroup::State state = CanvasGroup::Apply(parentState, go);
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, state.alpha, state.blocksRaycasts, state.interactable, static_cast<int>(out.size()), branch});
    for (const Transform* child : go.transform().children())
        Collect(child->gameObject(), owner, state, branch ? branch : child, out);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<CanvasGraphic>& out) const {
    out.clear();
    const Transform* parent = transform().parent();
    CanvasGroup::State above = parent ? CanvasGroup::StateOf(*parent) : CanvasGroup::State{};
    Collect(gameObject(), *this, above, nullptr, out);
}

const std::vector<CanvasGraphic>& Canvas::graphics() {
    if (!structureChanged_ && !changedBranches_.empty()) Splice();
    if (structureChanged_) {
        CollectGraphics(graphics_);
        structureChanged_ = false;
        changedBranches_.clear();
    }
    return graphics_;
}

void Canvas::Splice() {
    // Sorted for a binary search: a pool that spawns and despawns many copies a frame changes
    // dozens of children, and every kept graphic asks.
    std::sort(changedBranches_.begin(), changedBranches_.end(), std::less<const Transform*>());
    auto changed = [this](const Transform* branch) {
        return std::binary_search(changedBranches_.begin(), changedBranches_.end(), branch, std::less<const Transform*>());
    };
    // A child's graphics lie side by side: it is looked up once for all of them.
    const Transform* last = nullptr;
    bool lastChanged = false;
    std::erase_if(graphics_, [&](const CanvasGraphic& e) {
        if (e.branch != last) {
            last = e.branch;
            lastChanged = last && changed(last);
        }
        return lastChanged;
    });
    // The kept graphics are in the order of the children they lie under, which only a changed
    // child can have broken: merge them with the changed children walked afresh.
    spliced_.clear();
    std::size_t kept = 0;
    while (kept < graphics_.size() && !graphics_[kept].branch) spliced_.push_back(graphics_[kept++]);
    const CanvasGroup::State state = CanvasGroup::StateOf(transform());
    for (const Transform* child : transform().children()) {
        // Graphics kept for it come next and say it did not change; without them it may have.
        if (kept < graphics_.size() && graphics_[kept].branch == child)
            while (kept < graphics_.size() && graphics_[kept].branch == child) spliced_.push_back(graphics_[kept++]);
        else if (changed(child))
            Collect(child->gameObject(), *this, state, child, spliced_);
    }
    changedBranches_.clear();
    if (kept != graphics_.size() || !gameObject().activeInHierarchy() || gameObject().destroyPending()) {
        structureChanged_ = true;  // a change that did not reach us: walk everything
        return;
    }
    std::swap(graphics_, spliced_);
    for (std::size_t i = 0; i < graphics_.size(); ++i) graphics_[i].depth = static_cast<int>(i);
}

void Canvas::Rebuild() {
    structureChanged_ = true;
    PlaceBatch(*RootOf(*this), *SortingCanvasOf(*this));
    Refill();
}

void Canvas::PlaceBatch(const Canvas& root, const Canvas& sorting) {
    RenderMode mode = ModeOf(root);
    batch_.space = mode == RenderMode::ScreenSpaceOverlay ? QuadBatch::Space::Screen : QuadBatch::Space::World;
    batch_.camera = mode == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.get();
    batch_.sortingLayer = sorting.sortingLayerValue_;
    batch_.sortingOrder = sorting.sortingOrder;
}

bool Canvas::Patch() {
    if (structureChanged_ || !changedBranches_.empty() || firstVertex_.size() != graphics_.size()) return false;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        const CanvasGraphic& e = graphics_[i];
        // A group's fade can reach here without a walk (the pointer's raycast read the list
        // first): a graphic faded out or in since the last fill no longer fits its old slot.
        const std::size_t end = i + 1 < firstVertex_.size() ? firstVertex_[i + 1] : batch_.vertices.size();
        const std::size_t slot = end - firstVertex_[i];
        if (e.alpha <= 0) {
            if (slot > 0) return false;
            continue;
        }
        Graphic::Placement p = e.graphic->Place(e.graphic->transform().localToWorldMatrix(), e.alpha);
        if (p == Graphic::Placement::Reshaped) return false;
        const std::vector<QuadVertex>& placed = e.graphic->placedVertices();
        if (placed.size() != slot) return false;
        if (p == Graphic::Placement::Same) continue;
        std::copy(placed.begin(), placed.end(), batch_.vertices.begin() + firstVertex_[i]);
    }
    return true;
}

void Canvas::Refill() {
    // Unchanged counts and textures: the changed graphics are written over their old triangles.
    if (!Patch()) {
        batch_.Clear();
        firstVertex_.clear();
        for (const CanvasGraphic& e : graphics()) {
            firstVertex_.push_back(static_cast<std::uint32_t>(batch_.vertices.size()));
            if (e.alpha <= 0) continue;
            e.graphic->Place(e.graphic->transform().localToWorldMatrix(), e.alpha);
            e.graphic->AppendTo(batch_);
        }
    }
    filledAt_ = transform().localToWorldMatrix();
    meshChanged_ = false;
}

void Canvas::Reserve(std::size_t graphics, std::size_t vertices) {
    graphics_.reserve(graphics);
    spliced_.reserve(graphics);
    firstVertex_.reserve(graphics);
    batch_.vertices.reserve(vertices);
    batch_.commands.reserve(graphics);
}

void Canvas::LateUpdate() {
    // The canvas above is looked for once: the walk up the hierarchy is the costly part.
    const Canvas* parent = ParentCanvas(*this);
    if (parent && !overrideSorting_) return;  // drawn with the canvas above
    if (!parent) LayOutRoot();
    PlaceBatch(parent ? *RootOf(*parent) : *this, *this);
    // Moved with a parent that is not drawn here: the same triangles, placed anew.
    if (structureChanged_ || meshChanged_ || transform().localToWorldMatrix() != filledAt_) Refill();
    if (batch_.space == QuadBatch::Space::World && !batch_.camera) {
        Unqueue(&batch_);  // nothing to draw through
        return;
    }
    auto& queued = QuadQueue::batches();
    if (std::find(queued.begin(), queued.end(), &batch_) == queued.end()) QuadQueue::Submit(&batch_);
}

}  // namespace engine
