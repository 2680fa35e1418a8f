#pragma once
// Value types shared by the whole engine: GLM vectors, quaternions and our colours.
#include <cstdint>
#include <optional>
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear colour, four floats 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    static Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Shorter vectors than this have no direction worth trusting.
constexpr float kMinDirectionLength = 0.00001f;

// The unit vector along v, or zero when v is too short to have a direction.
inline Vec3 NormalizedOrZero(Vec3 v) {
    float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : Vec3(0);
}

// Euler angles in degrees, applied in the order Z, X, Y (roll, pitch, yaw) like most scene editors.
Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(const Quat& q);
// The rotation that turns +Z onto forward with +Y as near up as it can, without roll; straight
// along up it is the pure pitch from the level pose. A zero forward has no rotation.
std::optional<Quat> LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

}  // namespace engine
