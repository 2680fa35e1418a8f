#pragma once
// What the event system knows about one pointer (the mouse, or one finger) while it delivers
// an event. Object references are weak: a handler may destroy what it was told about.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas that draws it (its sorting)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // drawing order within its canvas
    Vec2 screenPosition{0};
    Vec3 worldPosition{0};
    bool interactable = true;  // no canvas group above it is non-interactable
    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;  // kMouseId or a finger id
    Vec2 position{0};          // screen pixels, origin bottom-left
    Vec2 delta{0};             // since the last frame
    Vec2 pressPosition{0};

    Weak<GameObject> pointerEnter;     // the object the pointer is over (the hit graphic's)
    Weak<GameObject> pointerPress;     // the handler the press went to
    Weak<GameObject> rawPointerPress;  // the object that was hit by the press
    Weak<GameObject> pointerClick;     // the click handler of the press
    Weak<GameObject> pointerDrag;      // the drag handler of the press
    std::vector<Weak<GameObject>> hovered;  // pointerEnter and its parents that were told

    bool pressed = false;   // the pointer is held
    bool dragging = false;  // a drag began since the press
    bool eligibleForClick = false;
    // Valid during the frame of the event only.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
