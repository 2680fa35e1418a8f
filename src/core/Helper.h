#pragma once
// Class-wide utilities without state, used by every subsystem. Random draws go through the
// engine's one shared generator.
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Camera.h"
#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Internal::Core {

class Helper {
public:
    Helper() = delete;

    // The horizontal unit direction from start to end; zero when they coincide in x and z.
    static engine::Vec3 GetForwardIgnoreY(engine::Vec3 start, engine::Vec3 end);
    // A random offset in the horizontal square of half-size radius (x drawn first).
    static engine::Vec3 RandomXZ(float radius);
    // Euler angles (degrees) of a random turn about the vertical axis.
    static engine::Vec3 RandomVerticalRotation();

    // True when a draw in [0, 1] (or [0, max]) is strictly below chance.
    static bool IsPossible(float chance);
    static bool Possible(float chance) { return IsPossible(chance); }
    static bool IsPossible(float chance, float max);
    static bool Possible(float chance, float max) { return IsPossible(chance, max); }

    template <class T>
    static T Random(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
    template <class T>
    static T RandomRemove(std::vector<T>& list) {
        std::size_t i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T value = list.at(i);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return value;
    }
    // True when no point of the list lies within distance (inclusive) of position.
    static bool NotInRange(const std::vector<engine::Vec3>& list, engine::Vec3 position, float distance);

    static engine::Color Random(const engine::Gradient& gradient);
    static engine::Color GetRandomColor();
    // Integer key <-> colour, base 255: keys 0..65,279 round-trip.
    static engine::Color32 GetSRGBColor(int key);
    static int GetIndexFromSRGBColor(engine::Color32 color);

    // Launch velocity from initialPos to finalPos at elevation angle (degrees); reads gravity.y.
    static engine::Vec3 BallisticVelocityVector(engine::Vec3 initialPos, engine::Vec3 finalPos, float angle, engine::Vec3 gravity);
    // Where the camera's line of sight meets the horizontal plane at height; none when it never does.
    static std::optional<engine::Vec3> RayPlanePoint(const engine::Camera& cam, float height);

    // Projection settings (destination first); the transform form copies source onto destination.
    static void Mimic(engine::Camera& targetCamera, const engine::Camera& copyFrom);
    static void MimicFov(engine::Camera& targetCamera, const engine::Camera& copyFrom);
    static void Mimic(const engine::Transform& thisTransform, engine::Transform& targetTransform);
    static void FitInsideParent(engine::Transform& transform, engine::Transform& parent);
    static void Fit(engine::Transform& transform);

    static void DecreaseClamped(int& value);
};

}  // namespace Internal::Core
