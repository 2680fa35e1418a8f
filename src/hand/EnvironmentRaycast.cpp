/*
 * Turns the pointer position into a world hit and hands it to a callback, either once or from a
 * routine that repeats the cast each frame. Both ways go through RayCast, and the stored handle is
 * what ties starting, stopping and querying to the same routine.
 */
#include "hand/EnvironmentRaycast.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"
#include "hand/Pointer.h"

namespace Internal::Raycast {

void EnvironmentRaycast::RayCast(const engine::Camera* cam, std::uint32_t layerMask, const OnPositionFound& onFound) const {
    // A missing camera or an empty callback makes the cast a no-op.
    if (!cam || !onFound) return;
    engine::Ray ray = cam->ScreenPointToRay(Pointer::Position(scene().input));
    if (auto hit = engine::Physics::Raycast(ray, std::numeric_limits<float>::infinity(), layerMask))
        onFound(hit->point, hit->gameObject);
}

void EnvironmentRaycast::ForceUpdate(const engine::Camera* cam, std::uint32_t layerMask, const OnPositionFound& onFound) {
    RayCast(cam, layerMask, onFound);
}

// The camera is held weakly: once it is destroyed the loop keeps running but casts nothing.
engine::Routine EnvironmentRaycast::Check(engine::Weak<const engine::Camera> cam, std::uint32_t layerMask, OnPositionFound onFound) {
    for (;;) {
        RayCast(cam.get(), layerMask, onFound);
        co_await engine::NextFrame{};
    }
}

void EnvironmentRaycast::StartChecking(const engine::Camera* cam, std::uint32_t layerMask, OnPositionFound onFound) {
    // Must come first, since overwriting the handle would leave the old routine running with no
    // way to stop it.
    StopChecking();
    checkRoutine = scene().routines.Start(*this, Check(cam, layerMask, std::move(onFound)));
}

void EnvironmentRaycast::StopChecking() {
    if (!checkRoutine) return;
    scene().routines.Stop(checkRoutine);
    checkRoutine = {};
}

// A set handle is not enough, as the routine can end without StopChecking.
bool EnvironmentRaycast::IsChecking() const { return checkRoutine && scene().routines.IsRunning(checkRoutine); }

}  // namespace Internal::Raycast
