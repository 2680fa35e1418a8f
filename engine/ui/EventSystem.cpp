/*
 * Turns the scene's mouse or touch input into pointer events on UI objects. Update picks the
 * pointers, and Process takes each one through raycast, hover, press, drag and release in that
 * order, keeping the state of the gesture in its PointerEventData between frames. The raycast
 * gathers hits from the canvases that sort themselves, and its list is reused while nothing that
 * decides it has changed. Handlers are searched from the hit object upwards, so a parent can
 * answer for its children.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const GameObject& go) {
    // A disabled handler does not count, so the search goes on to the parent.
    for (const auto& c : go.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object, from go upwards, with an enabled handler of that kind.
template <class Handler>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every enabled handler of that kind on go. Handlers may add components or destroy
// objects, so the list is taken first and each is checked again before its call.
template <class Handler, class Call>
void Execute(GameObject* go, Call call) {
    // Callers pass the result of a failed search straight in.
    if (!go) return;
    std::vector<Weak<Component>> handlers;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Weak<Component>& w : handlers)
        if (Component* c = w.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
}

bool IsDragHandler(const GameObject& go) {
    // One of the three is enough to take the drag, so an object with just an end handler still
    // hides the drag handlers of its parents.
    return HasHandler<IBeginDragHandler>(go) || HasHandler<IDragHandler>(go) || HasHandler<IEndDragHandler>(go);
}

GameObject* FindDragHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (IsDragHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current(const Scene& scene) {
    for (EventSystem* e : scene.FindObjectsOfType<EventSystem>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

// Up to 96 dpi the threshold stays as set; at 192 dpi a threshold of 10 becomes 20 pixels.
float EventSystem::dragThresholdPixels() const { return pixelDragThreshold * std::max(1.0f, Screen::dpi / 96.0f); }

void EventSystem::RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& out) const {
    out.clear();
    // Filled in step with out: the same position in both describes one hit, here by the enabling
    // order of its canvas.
    canvasIndex_.clear();
    Canvas::EnabledCanvases(scene(), canvases_);
    for (std::size_t ci = 0; ci < canvases_.size(); ++ci) {
        Canvas* canvas = canvases_[ci];
        if (canvas->sortingCanvas() != canvas) continue;  // its graphics belong to the canvas above
        // Graphics are tested against the rectangle for the current screen, not the one left by
        // the last LateUpdate.
        canvas->UpdateRootLayout();
        const Camera* cam = canvas->eventCamera();
        if (!cam && canvas->effectiveRenderMode() == RenderMode::WorldSpace) continue;  // no way to map the screen
        for (const CanvasGraphic& e : canvas->graphics()) {
            const Graphic& g = *e.graphic;
            if (!g.raycastTarget() || !e.blocksRaycasts || !g.Raycast(screenPosition, cam)) continue;
            RaycastResult r;
            r.gameObject = &g.gameObject();
            r.graphic = e.graphic;
            r.canvas = canvas;
            r.sortingLayer = canvas->sortingLayerValue();
            r.sortingOrder = canvas->effectiveSortingOrder();
            r.depth = e.depth;
            r.screenPosition = screenPosition;
            // When the screen position has no point on the rectangle, the position of the graphic
            // stands in.
            r.worldPosition = RectTransformUtility::ScreenPointToWorldPointInRectangle(g.rectTransform(), screenPosition, cam)
                                  .value_or(g.transform().position());
            r.interactable = e.interactable;
            out.push_back(r);
            canvasIndex_.push_back(static_cast<int>(ci));
        }
    }
    // Top-most first: sorting layer, then order, then the later-enabled canvas, then depth.
    order_.resize(out.size());
    // Positions are sorted instead of hits, because the comparison has to find a hit and its
    // canvas index by the same number.
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        const RaycastResult &x = out[a], &y = out[b];
        // Depth counts only when the first three are equal: in one layer, order 5 at depth 0 comes
        // before order 2 at depth 40.
        return std::tuple(x.sortingLayer, x.sortingOrder, canvasIndex_[a], x.depth) >
               std::tuple(y.sortingLayer, y.sortingOrder, canvasIndex_[b], y.depth);
    });
    sorted_.clear();
    for (std::size_t i : order_) sorted_.push_back(out[i]);
    out.assign(sorted_.begin(), sorted_.end());
}

bool EventSystem::IsPointerOverUI(Vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    // A local list leaves hits_ alone, which must keep matching what SameRays remembers.
    RaycastAll(screenPosition, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverGameObject() const {
    // Answers from the hover state of the last Process, without a new raycast.
    for (const auto& [id, p] : pointers_)
        if (p.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // This points into the pointer table, and Update removes a finger's entry in the frame it
    // lifts, so it must not be kept across frames.
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Update() {
    const Input& in = scene().input;
    if (in.touches.empty()) {
        PointerEventData& mouse = pointers_[PointerEventData::kMouseId];
        mouse.pointerId = PointerEventData::kMouseId;
        Process(mouse, in.pointerPosition, in.pointerWentDown, in.pointerHeld, in.pointerWentUp, true);
        return;
    }
    // Fingers take over from the mouse: it leaves what it hovered.
    if (auto it = pointers_.find(PointerEventData::kMouseId); it != pointers_.end()) {
        // The exit and release calls still need the entry, so it is erased afterwards.
        Leave(it->second);
        pointers_.erase(it);
    }
    for (const Touch& t : in.touches) {
        PointerEventData& p = pointers_[t.fingerId];
        p.pointerId = t.fingerId;
        bool began = t.phase == Touch::Phase::Began, ended = t.phase == Touch::Phase::Ended;
        if (began) p.position = t.position;  // no delta from an earlier finger of the same id
        Process(p, t.position, began, !ended, ended, false);
    }
    // Runs after the loop, so that an ended touch has had its release and exit calls before its
    // entry goes. An id that also has a live touch in this frame stays.
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::none_of(in.touches.begin(), in.touches.end(),
                            [&](const Touch& t) { return t.fingerId == entry.first && t.phase != Touch::Phase::Ended; });
    });
}

void EventSystem::OnDisable() {
    for (auto& [id, p] : pointers_) Leave(p);
    pointers_.clear();
}

void EventSystem::Process(PointerEventData& p, Vec2 position, bool wentDown, bool held, bool wentUp, bool hover) {
    // Needs the previous position, so it comes before the assignment.
    p.delta = position - p.position;
    p.position = position;
    // One list serves all pointers: two fingers at different places replace each other's hits, and
    // each casts again.
    if (!SameRays(position)) RaycastAll(position, hits_);
    p.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* target = p.pointerCurrentRaycast.gameObject;

    // A finger is over things only while it touches.
    if (hover || wentDown || held) HoverTo(p, target);
    // Press, drag and release are tested in turn, so a press and release within one frame still
    // gives down, up and click.
    if (wentDown && !p.pressed) Press(p);
    if (held && p.pressed) Drag(p);
    if (wentUp && p.pressed) Release(p);
    // After Release, so that up and click handlers run while the object still counts as hovered.
    if (!hover && wentUp) HoverTo(p, nullptr);
}

// Remembers the new view as well as comparing it, so after a false result the caller must cast at
// once, or the next call would vouch for stale hits.
bool EventSystem::SameRays(Vec2 position) {
    // What decides the rays besides the canvases' own changes: where each canvas and its
    // camera stand (a parent or a camera may move without telling the canvas).
    Canvas::EnabledCanvases(scene(), canvases_);
    views_.clear();
    for (Canvas* canvas : canvases_) {
        canvas->UpdateRootLayout();
        views_.push_back(canvas->transform().localToWorldMatrix());
        const Camera* cam = canvas->eventCamera();
        // Without a camera a zero matrix fills the place, so each canvas has two entries and
        // gaining or losing a camera shows as a difference.
        views_.push_back(cam ? cam->projectionMatrix() * cam->worldToCameraMatrix() : Mat4(0));
    }
    // The lists also differ when their lengths do, which catches a canvas that came or went.
    bool same = raysValid_ && position == rayPosition_ && Canvas::changes() == rayChanges_ && views_ == rayViews_;
    raysValid_ = true;
    rayPosition_ = position;
    rayChanges_ = Canvas::changes();
    rayViews_.swap(views_);
    return same;
}

void EventSystem::HoverTo(PointerEventData& p, GameObject* target) {
    // A null target goes on while hovered has entries: the entered object may have been destroyed,
    // and its surviving parents still need their exit calls.
    if (target == p.pointerEnter.get() && (target || p.hovered.empty())) return;
    std::vector<GameObject*> path;  // the target and its parents, deepest first
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) path.push_back(&t->gameObject());
    auto onPath = [&](GameObject* go) { return std::find(path.begin(), path.end(), go) != path.end(); };

    std::vector<Weak<GameObject>> old;
    // hovered is built anew below, while old tells who gets which call. Moving between two buttons
    // of one panel exits the first and enters the second; the panel, on both paths, gets neither.
    old.swap(p.hovered);
    p.pointerEnter = target;
    for (const Weak<GameObject>& w : old)
        if (GameObject* go = w.get(); go && !onPath(go))
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    for (GameObject* go : path) {
        bool wasHovered = std::any_of(old.begin(), old.end(), [&](const Weak<GameObject>& w) { return w.get() == go; });
        p.hovered.emplace_back(go);
        if (!wasHovered) Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

void EventSystem::Press(PointerEventData& p) {
    GameObject* target = p.pointerCurrentRaycast.gameObject;
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    // The way to the press position is not part of a drag, so no OnDrag follows in the same frame.
    p.delta = Vec2(0);
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.rawPointerPress = target;
    // Kept until the release, which clicks only if it finds the same object again.
    p.pointerClick = FindHandler<IPointerClickHandler>(target);
    p.pointerDrag = FindDragHandler(target);
    GameObject* press = FindHandler<IPointerDownHandler>(target);
    // Without a down handler the release still goes to the click handler.
    p.pointerPress = press ? press : p.pointerClick.get();
    // Called last, so that the handler sees the complete press in p.
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
}

void EventSystem::Drag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    if (!p.dragging) {
        Vec2 moved = p.position - p.pressPosition;
        float threshold = dragThresholdPixels();
        // Squares spare the root: with a threshold of 10, a move of (6, 7) gives 85 and waits,
        // while (6, 8) gives 100 and starts the drag.
        if (glm::dot(moved, moved) < threshold * threshold) return;
        p.dragging = true;
        // From here on the release does not click, even over the object that was pressed.
        p.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // A press taken over by another object's drag is released there at once.
        if (GameObject* press = p.pointerPress.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            // Keeps Release from sending a second pointer up.
            p.pointerPress.Reset();
        }
    }
    // Fetched again, because the handlers just called may have destroyed the object. A pointer at
    // rest sends no OnDrag.
    if (GameObject* d = p.pointerDrag.get(); d && p.delta != Vec2(0))
        Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p) {
    GameObject* target = p.pointerCurrentRaycast.gameObject;
    Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // Read after the up handlers, which may have destroyed it.
    GameObject* click = p.pointerClick.get();
    // Pressing the label of a button and releasing on its icon clicks, as both searches climb to
    // the button. A non-interactable group above the object suppresses the click but not the up
    // call.
    if (click && p.eligibleForClick && click == FindHandler<IPointerClickHandler>(target) &&
        CanvasGroup::StateOf(click->transform()).interactable)
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // Cleared after the calls, so that the handlers still see the press and drag they are ending.
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerClick.Reset();
    p.pointerDrag.Reset();
}

void EventSystem::Leave(PointerEventData& p) {
    if (p.pressed) {
        // A pointer that goes away in mid-press ends its press and drag but never clicks. The
        // remaining fields can stay, since the callers drop the entry next.
        Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        p.pressed = false;
        p.dragging = false;
    }
    HoverTo(p, nullptr);
}

}  // namespace engine
