/*
 * Sends a ray query to the PhysicsWorld of the current scene and returns an empty result when
 * there is no scene or no world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    Scene* scene = Scene::Current();
    PhysicsWorld* world = scene ? PhysicsWorld::Of(*scene) : nullptr;
    if (!world) return std::nullopt;
    return world->Raycast(ray, maxDistance, layerMask, triggers);
}

}  // namespace engine::Physics
