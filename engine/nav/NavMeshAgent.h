#pragma once
// Walks its object on the navigation mesh of the scene's NavWorld: set a destination and the
// agent moves its transform there (turning to face where it goes), steering around the other
// agents. It stops, standing still, once the remaining path is within its stopping distance, and
// walks again if a new destination or a push takes it out of it. Moving the transform yourself
// teleports the agent. Disabled, it leaves the crowd and forgets its destination; enabled, it
// joins at its transform. Its radius is held to the crowd's largest agent radius. What it reports
// of the crowd (on the mesh, pending, distance, velocity) is as of the crowd's last step taken
// back, also while the world's worker runs the next one.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class NavWorld;

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;            // world units per second, top walking speed
    float acceleration = 8;        // world units per second squared
    float angularSpeed = 120;      // degrees per second of turning
    float stoppingDistance = 0;    // world units of path left at which the agent stops
    float radius = 0.5f;           // world units
    float height = 2;              // world units
    bool isStopped = false;        // holds the agent where it is; the destination is kept

    // Walks to the point of the mesh nearest point. Setting the same destination again is free.
    // False when the agent is not on a mesh or no mesh lies near point.
    bool SetDestination(Vec3 point);
    // The point as asked (not the mesh point nearest it), so a caller comparing it with its
    // target sees no difference when the target stands inside an obstacle.
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }
    void ResetPath();

    // Both asked of every walking unit every frame: kept inline.
    bool isOnNavMesh() const { return world_ && (crowdIndex_ >= 0 || entering_) && onMesh_; }
    // A destination was set and its path is not yet computed.
    bool pathPending() const { return queued_ || (world_ && crowdIndex_ >= 0 && !standing_ && targetPending_); }
    // World units of path left (flat distance along the path's corners); infinity while unknown
    // (the end lies beyond the next corners or no path was found), 0 without a destination.
    float remainingDistance() const { return remainingDistance_; }
    Vec3 velocity() const { return velocity_; }  // world units per second
    // Places the agent on the mesh point nearest position; false (and off the mesh) when none.
    bool Warp(Vec3 position);

    ~NavMeshAgent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    // What the crowd was last told, so that unchanged settings cost nothing per frame.
    struct Pushed {
        float speed = -1, acceleration = -1, radius = -1, height = -1;
        int flags = -1;
    };

    NavWorld* world_ = nullptr;
    int crowdIndex_ = -1;       // slot in the crowd, -1 when not in it
    std::size_t registryIndex_ = 0;  // place in the world's list while registered
    bool entering_ = false;     // placed on the mesh, joins the crowd when the worker's step is back
    bool standQueued_ = false;  // told to stand while the worker's step is out
    bool queued_ = false;       // a path request waits in the world's queue
    bool standing_ = true;      // no move target in the crowd: idle, arrived or stopped
    bool wasStopped_ = false;   // isStopped as last seen
    bool hasDestination_ = false;
    Vec3 destination_{0};       // as asked
    // What the game sees of the crowd, taken when it last moved (or when the agent joined).
    // These and the flags above are what a follower asks every frame: kept on one cache line.
    bool onMesh_ = false;
    bool targetPending_ = false;  // the crowd still plans the path
    float remainingDistance_ = 0;
    Vec3 velocity_{0};
    Vec3 crowdPosition_{0};
    std::uint32_t crowdPoly_ = 0;  // the polygon it walks on; 0 when not walking on the mesh
    Vec3 target_{0};            // the mesh point nearest the destination
    std::uint32_t targetRef_ = 0;
    Vec3 goal_{0};              // where a standing agent stands for: its path's end
    bool pathFailed_ = false;   // no path to the destination; waits for a new one
    Vec3 writtenPosition_{0};   // where the agent last put its transform
    std::uint64_t writtenStamp_ = 0;
    float writtenYaw_ = 0;      // radians, the yaw last written, while yawKnown_
    bool yawKnown_ = false;
    Pushed pushed_;
};

}  // namespace engine
