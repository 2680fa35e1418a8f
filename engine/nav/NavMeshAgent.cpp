/*
 * Passes the agent's requests on to the world it is registered with, which holds the crowd and
 * does the path work.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    if (NavWorld* world = NavWorld::Of(scene())) world->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!world_ || (crowdIndex_ < 0 && !entering_)) return false;
    // Repeating a destination whose path failed does not try it again; ResetPath or Warp clears
    // the failure.
    if (hasDestination_ && point == destination_) return true;
    return world_->SetDestination(*this, point);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    pathFailed_ = false;
    remainingDistance_ = 0;
    if (world_) world_->ResetPath(*this);
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (!world_) {
        transform().SetPosition(position);
        return false;
    }
    pathFailed_ = false;
    world_->Leave(*this);
    if (!world_->Join(*this, position)) {
        transform().SetPosition(position);
        // Recorded as the agent's own write, or the next step would take it for a teleport and try
        // to join again.
        writtenPosition_ = transform().position();
        writtenStamp_ = transform().changeStamp();
        yawKnown_ = false;
        return false;
    }
    // Leaving the crowd dropped its move target, so the path is requested afresh.
    if (hasDestination_) world_->Queue(*this);
    return true;
}

}  // namespace engine
