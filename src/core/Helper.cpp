#include "core/Helper.h"

#include <cmath>

using namespace engine;

namespace Internal::Core {

Vec3 Helper::GetForwardIgnoreY(Vec3 start, Vec3 end) {
    Vec3 d(end.x - start.x, 0, end.z - start.z);
    float len = glm::length(d);
    return len > 0.00001f ? d / len : Vec3(0);
}

Vec3 Helper::RandomXZ(float radius) {
    float x = engine::Random::Range(-radius, radius);
    float z = engine::Random::Range(-radius, radius);
    return {x, 0, z};
}

Vec3 Helper::RandomVerticalRotation() { return {0, engine::Random::Range(0.0f, 360.0f), 0}; }

bool Helper::IsPossible(float chance) { return engine::Random::Range(0.0f, 1.0f) < chance; }
bool Helper::IsPossible(float chance, float max) { return engine::Random::Range(0.0f, max) < chance; }

bool Helper::NotInRange(const std::vector<Vec3>& list, Vec3 position, float distance) {
    for (const Vec3& p : list)
        if (glm::distance(p, position) <= distance) return false;
    return true;
}

Color Helper::Random(const Gradient& gradient) { return gradient.Evaluate(engine::Random::Range(0.0f, 1.0f)); }

Color Helper::GetRandomColor() {
    float r = engine::Random::Range(0.0f, 1.0f);
    float g = engine::Random::Range(0.0f, 1.0f);
    float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1};
}

Color32 Helper::GetSRGBColor(int key) {
    Color32 c;
    c.r = static_cast<std::uint8_t>(key % 255);
    c.g = static_cast<std::uint8_t>((key / 255) & 0xFF);
    c.b = 0;
    c.a = 255;
    return c;
}

int Helper::GetIndexFromSRGBColor(Color32 color) { return color.g * 255 + color.r; }

Vec3 Helper::BallisticVelocityVector(Vec3 initialPos, Vec3 finalPos, float angle, Vec3 gravity) {
    float a = angle * 0.0174533f;
    Vec3 d = initialPos - finalPos;
    float range = std::sqrt(d.x * d.x + d.z * d.z);
    float h = d.y;
    float cosA = std::cos(a);
    float v = std::sqrt(-gravity.y * range * range / (2 * h * cosA * cosA + range * std::sin(2 * a)));
    Vec3 dir = finalPos - initialPos;
    float len = glm::length(dir);
    Vec3 u = len > 0.00001f ? dir / len : Vec3(0);
    return {v * cosA * u.x, v * std::sin(a), v * cosA * u.z};
}

std::optional<Vec3> Helper::RayPlanePoint(const Camera& cam, float height) {
    Vec3 origin = cam.transform().position();
    Vec3 dir = cam.transform().forward();
    // Plane y = height with its normal up.
    float denom = dir.y;
    if (std::abs(denom) < 1e-6f) return std::nullopt;
    float t = (height - origin.y) / denom;
    if (t <= 0) return std::nullopt;
    return origin + dir * t;
}

void Helper::Mimic(Camera& target, const Camera& from) {
    target.orthographic = from.orthographic;
    target.fieldOfView = from.fieldOfView;
    target.orthographicSize = from.orthographicSize;
    target.nearClipPlane = from.nearClipPlane;
    target.farClipPlane = from.farClipPlane;
}

void Helper::MimicFov(Camera& target, const Camera& from) { target.fieldOfView = from.fieldOfView; }

void Helper::Mimic(const Transform& source, Transform& target) {
    target.SetPosition(source.position());
    target.SetRotation(source.rotation());
    target.SetLocalScale(source.localScale());
}

void Helper::FitInsideParent(Transform& transform, Transform& parent) {
    transform.SetParent(&parent, true);
    Fit(transform);
}

void Helper::Fit(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
    transform.SetLocalScale(Vec3(1));
}

void Helper::DecreaseClamped(int& value) {
    value -= 1;
    if (value < 0) value = 0;
}

}  // namespace Internal::Core
