#pragma once
// Casts a ray from the pointer through a camera into the world and reports the point and the
// object it hits, once on request or once every frame until stopped. At most one check runs: a
// new StartChecking replaces the running one. A cast that hits nothing reports nothing.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Internal::Raycast {

using OnPositionFound = std::function<void(engine::Vec3 point, engine::GameObject* hit)>;

class EnvironmentRaycast : public engine::Component {
public:
    // One cast, now; works whether or not a check runs.
    void ForceUpdate(const engine::Camera* cam, std::uint32_t layerMask, const OnPositionFound& onFound);
    // Casts at once, then once every frame, until StopChecking or this object is switched off.
    void StartChecking(const engine::Camera* cam, std::uint32_t layerMask, OnPositionFound onFound);
    // Safe when no check runs.
    void StopChecking();
    bool IsChecking() const;

private:
    void RayCast(const engine::Camera* cam, std::uint32_t layerMask, const OnPositionFound& onFound) const;
    engine::Routine Check(engine::Weak<const engine::Camera> cam, std::uint32_t layerMask, OnPositionFound onFound);

    engine::RoutineHandle checkRoutine;
};

}  // namespace Internal::Raycast
