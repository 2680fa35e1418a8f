/*
 * Lets the pointer through inside the hole's rectangle and leaves every other point to the raw
 * image's own hit test.
 */
#include "tutorial/HoleImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Internal::Visuals::Tutorial {

bool HoleImage::Raycast(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const {
    if (const engine::GameObject* go = hole.get()) {
        const auto& h = static_cast<const engine::RectTransform&>(go->transform());
        // The hole may sit on another canvas, so its own canvas supplies the camera, not
        // eventCamera.
        const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
        if (engine::RectTransformUtility::RectangleContainsScreenPoint(h, screenPoint, canvas ? canvas->eventCamera() : nullptr))
            return false;
    }
    return RawImage::Raycast(screenPoint, eventCamera);
}

}  // namespace Internal::Visuals::Tutorial
