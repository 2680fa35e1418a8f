/*
 * Converts between screen points and rectangles by meeting the line under a screen point with the
 * rectangle's plane. The local-point and containment functions build on the world-point one, so a
 * line that misses the plane makes both return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* cam) {
    Vec3 planePoint = rect.position();
    Vec3 normal = rect.forward();
    Ray ray;
    if (cam) {
        ray = cam->ScreenPointToRay(screenPoint);
    } else {
        ray.origin = Vec3(screenPoint, 0);
        ray.direction = Vec3(0, 0, 1);
    }
    float denom = glm::dot(ray.direction, normal);
    // A line almost parallel to the plane would divide by nearly zero and give a meaningless far
    // point.
    if (std::abs(denom) < 1e-6f) return std::nullopt;
    // Distance along the line in units of its direction: from z 0 along +z, a plane facing z at 5
    // gives 5.
    float t = glm::dot(planePoint - ray.origin, normal) / denom;
    // An overlay has no eye: its screen line meets the plane on either side of z = 0.
    if (cam && t < 0) return std::nullopt;
    return ray.GetPoint(t);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* cam, Vec2& localPoint) {
    std::optional<Vec3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, cam);
    if (!world) return false;
    localPoint = Vec2(rect.InverseTransformPoint(*world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* cam) {
    Vec2 local;
    // The order matters: local is filled in only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world) { return cam ? Vec2(cam->WorldToScreenPoint(world)) : Vec2(world); }

}  // namespace engine::RectTransformUtility
