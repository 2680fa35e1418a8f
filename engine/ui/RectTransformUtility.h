#pragma once
// Screen points and UI rectangles. A null camera means a screen-overlay canvas, whose world
// units are screen pixels; with a camera the point becomes a ray through it.
#include <optional>

#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// Where the pointer's ray meets the rectangle's plane, in world space. None when the ray is
// parallel to the plane or the plane lies behind the camera.
std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* cam);
// The same point in the rectangle's local space (relative to its pivot). On failure returns
// false and leaves localPoint unchanged.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* cam, Vec2& localPoint);
// Lower edges included, upper edges excluded.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* cam);
// Screen pixels of a world point (a null camera: the point's x and y).
Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world);

}  // namespace RectTransformUtility
}  // namespace engine
