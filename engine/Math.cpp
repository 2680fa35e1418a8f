#include "engine/Math.h"

#include <cmath>
#include <optional>

namespace engine {

Quat QuatFromEuler(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 EulerFromQuat(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Inverse of yaw * pitch * roll.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sinX = glm::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so the other
    // branch puts the whole turn into yaw.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (deg[i] < 0) deg[i] += 360.0f;
        // A tiny negative angle such as -0.000001 rounds to 360 when 360 is added; this brings it
        // back to 0.
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}

std::optional<Quat> LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return std::nullopt;
    Vec3 f = glm::normalize(forward);
    float along = glm::dot(f, glm::normalize(up));
    // Straight along up, the pose a pure pitch from level gives: looking up, up turns to the back;
    // looking down, to the front.
    if (std::abs(along) > 0.9999f) {
        Vec3 level = std::abs(up.z) < 0.9f * glm::length(up) ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        up = along > 0 ? -level : level;
    }
    // quatLookAtLH builds a rotation whose +Z is f, matching our forward.
    return glm::quatLookAtLH(f, up);
}

}  // namespace engine
