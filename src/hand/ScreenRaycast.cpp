/*
 * Maps the pointer into the action area's local space on each update and compares the result with
 * Inside, which remembers the last reported side, so an event is raised only when the two differ.
 */
#include "hand/ScreenRaycast.h"

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/Pointer.h"

namespace Internal::Raycast {

void ScreenRaycast::Update() {
    if (!actionArea) return;
    const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    // A point that cannot be mapped counts as the area's local origin.
    engine::Vec2 local(0);
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*actionArea, Pointer::Position(scene().input), cam, local))
        local = engine::Vec2(0);
    const bool inside = actionArea->rect().Contains(local);
    if (inside && !Inside) {
        // Inside changes before the event goes out, so a listener that reads it sees the new
        // state.
        Inside = true;
        OnPointerEnter.Invoke();
    } else if (!inside && Inside) {
        Inside = false;
        OnPointerExit.Invoke();
    }
}

}  // namespace Internal::Raycast
