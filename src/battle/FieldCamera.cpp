/*
 * Recomputes the camera's vertical angle from its current aspect after every update, so a resized
 * window is followed.
 */
#include "battle/FieldCamera.h"

#include <cmath>

#include "engine/Camera.h"

float FieldCamera::FieldOfViewFor(float framedFieldOfView, float aspect) {
    // An aspect of zero or less would break the division below.
    if (aspect <= 0 || aspect >= kFramedAspect) return framedFieldOfView;
    // Widths scale with the tangent, not the angle: 26 degrees at aspect 0.45 scales tan(13) by
    // 1.25 and gives about 32.2 degrees.
    const float halfTan = std::tan(glm::radians(framedFieldOfView) * 0.5f) * kFramedAspect / aspect;
    return glm::degrees(2 * std::atan(halfTan));
}

void FieldCamera::LateUpdate() {
    if (target) target->fieldOfView = FieldOfViewFor(framedFieldOfView, target->aspect());
}
