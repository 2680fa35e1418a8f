#pragma once
// Delivers pointer events to UI graphics. Each frame (Update) it reads the scene's Input: the
// touches when there are any (each finger its own pointer: enter on touch, exit on release),
// otherwise the mouse pointer (hover follows it). The target is the top-most graphic under the
// pointer that accepts rays: canvases by sorting layer and order, then hierarchy order within a
// canvas (later siblings on top); graphics under a canvas group that blocks no rays are passed
// through. A click is a press and release over the same click handler with no drag in between;
// a drag begins when the pointer has moved pixelDragThreshold (scaled by the screen's density
// from 96 dpi) from the press; a non-interactable canvas group suppresses clicks. While the
// pointer rests and no canvas, camera or graphic changed, the last rays are reused.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Scene;

class EventSystem : public Component {
public:
    float pixelDragThreshold = 10;  // pixels at 96 dpi

    // The first enabled event system of the scene, or null.
    static EventSystem* Current(const Scene& scene);

    // Every graphic under the screen point that accepts rays, top-most first.
    void RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& out) const;
    // Whether the mouse or any finger was over a UI graphic when events were last processed.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Whether a UI graphic lies under this screen point now.
    bool IsPointerOverUI(Vec2 screenPosition) const;

    float dragThresholdPixels() const;
    // The state of a pointer seen so far, or null.
    const PointerEventData* pointer(int pointerId) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Whether the rays at this position are the ones found last (and notes this frame's state).
    bool SameRays(Vec2 position);
    void Process(PointerEventData& p, Vec2 position, bool wentDown, bool held, bool wentUp, bool hover);
    void Press(PointerEventData& p);
    void Release(PointerEventData& p);
    void Drag(PointerEventData& p);
    void HoverTo(PointerEventData& p, GameObject* target);
    void Leave(PointerEventData& p);

    std::map<int, PointerEventData> pointers_;
    // Scratch of every frame's rays, kept so that a steady frame allocates nothing.
    mutable std::vector<Canvas*> canvases_;
    mutable std::vector<int> canvasIndex_;
    mutable std::vector<std::size_t> order_;
    mutable std::vector<RaycastResult> sorted_;
    std::vector<RaycastResult> hits_;
    bool raysValid_ = false;
    Vec2 rayPosition_{0};
    std::uint64_t rayChanges_ = 0;
    std::vector<Mat4> views_, rayViews_;
};

}  // namespace engine
