/*
 * Decides whether a screen point hits the image, leaving out the rectangle of one weakly held
 * object; once that object is destroyed, the whole image catches input again.
 */
#include "tutorial/HoleImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Internal::Visuals::Tutorial {

void HoleImage::SetHole(engine::GameObject* hole) {
    if (hole == hole_.get()) return;
    hole_ = hole;
    engine::Canvas::MarkChanged(transform(), engine::TransformChange::Rectangle);  // the rays change with it
}

bool HoleImage::Raycast(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const {
    if (const engine::GameObject* go = hole_.get()) {
        const auto& h = static_cast<const engine::RectTransform&>(go->transform());
        const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
        // The hole is tested with the camera of its own canvas, which may differ from the
        // eventCamera this image is tested with.
        if (engine::RectTransformUtility::RectangleContainsScreenPoint(h, screenPoint, canvas ? canvas->eventCamera() : nullptr))
            return false;
    }
    return RawImage::Raycast(screenPoint, eventCamera);
}

}  // namespace Internal::Visuals::Tutorial
