#pragma once
// Queries against the physics world of the current scene, and what they report.
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;

// Every layer (0..31) set.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  // unit length, facing the ray's origin
    float distance = 0;    // world units from the ray's origin
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
};

namespace Physics {

// The nearest collider along the ray (its direction need not be unit length) whose object's layer
// is in layerMask, within maxDistance; infinity means as far as any collider reaches. Triggers
// are ignored unless asked for. None when nothing is hit or the scene has no PhysicsWorld.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);

}  // namespace Physics
}  // namespace engine
