#pragma once
// The navigation of one scene: the mesh, its path queries and one crowd in which every agent of
// every team steers around the others and the obstacles. Without the worker, the crowd steps
// after the components' Update, so destinations set there move agents in the same frame. With
// it, a steering frame hands the crowd's step to a thread of its own before the frame's own work
// and the next frame takes the result back after its routines and tweens, so the step runs while
// the game does the rest of its work; the agents follow that result before the LateUpdate that
// places what is drawn on them. What the game sees of the crowd only changes where a step is
// taken back, and what it asks of the crowd while a step is out is queued and applied there in
// the order asked, so a run repeats exactly whatever the thread's timing. Zero heap allocations
// per steady frame: every buffer is sized by the crowd capacity.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Scene.h"
#include "engine/nav/CrowdSeparation.h"
#include "engine/nav/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;
class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;

// How hard agents look for a velocity that avoids the others: more samples, smoother dodging.
enum class AvoidanceQuality : std::uint8_t { None, Low, Medium, Good, High };

struct CrowdSettings {
    int capacity = 4500;         // agents at most
    float maxAgentRadius = 1;    // world units, the largest agent radius in use
    // Off for the battle: its own separation pass keeps soldiers apart for far less, and walkers
    // that sample velocities slow down in a press and reach their targets later.
    AvoidanceQuality avoidance = AvoidanceQuality::None;
    // Bits of the crowd's update flags: 1 anticipate turns, 2 obstacle avoidance (set from
    // avoidance), 4 separation (keeps agents apart, but also short of goals near each other),
    // 8 optimise visibility, 16 optimise topology.
    std::uint8_t updateFlags = 1 | 8 | 16;
    // Neighbours and walls within this many agent radii are avoided; the library caps the
    // neighbours at six, so a shorter range is how fewer are considered.
    float collisionQueryRange = 4;
    float pathOptimizationRange = 30;  // agent radii
    float separationWeight = 2;
    // Path requests handed to the crowd per update; the rest wait, reported as pending.
    int maxPathRequestsPerUpdate = 32;
    float maxDeltaTime = 0.1f;       // seconds; a longer frame moves the crowd by this much
    float placementExtent = 2;       // world units searched around an agent for the mesh
    float destinationExtent = 10;    // world units searched around a destination (inside obstacles too)
    // The navigation library's own velocity sampling parameters instead of the presets that
    // `avoidance` names (its quality then only picks one of the library's identical slots).
    bool libraryAvoidance = false;
    // Rounds of our own separation pass after each crowd step; 0 leaves agents to the crowd's
    // own collision step, which gives way in a dense press.
    int separationPasses = 1;
    // The crowd moves every this many frames, by all of their time at once; the transforms
    // follow it over those frames, so a soldier still moves a little every frame.
    int steerEvery = 2;
    // The crowd steps on a thread of its own, overlapped with the game's frame; the agents then
    // move a frame later than they would in the same frame. (Taking the step back a whole step
    // later overlaps more, but soldiers that follow a crowd two frames behind reach their
    // targets less often.)
    bool worker = true;

    // The navigation library's own crowd configuration: its avoidance parameters, every update
    // flag on (separation too) and the ranges of its sample set-up. Benchmarks measure the
    // battle's settings against it.
    static CrowdSettings LibraryDefaults() {
        CrowdSettings s;
        s.updateFlags = 1 | 2 | 4 | 8 | 16;
        s.avoidance = AvoidanceQuality::High;
        s.collisionQueryRange = 12;
        s.libraryAvoidance = true;
        s.separationPasses = 0;
        s.steerEvery = 1;
        s.worker = false;
        return s;
    }
};

class NavWorld final : public System {
public:
    explicit NavWorld(Scene& scene, CrowdSettings settings = {});
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // The world that scene steps, or null.
    static NavWorld* Of(const Scene& scene);

    Scene& scene() const { return *scene_; }
    // Replaces the mesh; agents re-join on the new one at their transforms and plan their paths anew.
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    const NavMesh* navMesh() const { return mesh_.get(); }

    const CrowdSettings& settings() const { return settings_; }
    // A new capacity or radius rebuilds the crowd (agents re-join); the rest applies at once.
    void SetSettings(const CrowdSettings& settings);

    void FrameStart(const Time& time) override;
    void AfterUpdate(const Time& time) override;
    void BeforeLateUpdate(const Time& time) override;
    // One crowd step of dt scaled seconds (clamped to settings().maxDeltaTime).
    void Step(float dt);

    // The nearest point of the mesh within maxDistance (world units, each axis), or none.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

    int agentCount() const { return static_cast<int>(agents_.size() - holes_); }
    // A step is on the worker and not yet taken back.
    bool stepOut() const { return inFlight_; }
    // Takes back a step handed to the worker now rather than at the next frame.
    void Finish();
    // Time the worker spent stepping the crowd, and the main thread waiting for it, since start.
    std::chrono::nanoseconds workerTime() const { return std::chrono::nanoseconds(workerNs_.load()); }
    // The worker's CPU time in those steps (less than workerTime when it lost its core).
    std::chrono::nanoseconds workerCpuTime() const { return std::chrono::nanoseconds(workerCpuNs_.load()); }
    std::chrono::nanoseconds waitTime() const { return waitTime_; }

private:
    friend class NavMeshAgent;
    // What the game asked of the crowd while a step was on the worker.
    struct Command {
        enum Kind : std::uint8_t { Enter, Leave, Stand } kind;
        NavMeshAgent* agent;  // null for Leave, whose agent may be gone
        int index;            // Leave: the crowd slot
        Vec3 point;           // Enter: where; Stand: the goal
    };

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Into the crowd at the mesh point nearest position, and out of it. While a step is out the
    // agent is on the mesh, or off the crowd, at once, and the crowd follows when it is back.
    bool Join(NavMeshAgent& agent, Vec3 position);
    // The mesh point nearest position within the placement extent, where the transform goes.
    std::optional<Vec3> Place(NavMeshAgent& agent, Vec3 position);
    bool Enter(NavMeshAgent& agent, Vec3 point);
    void Leave(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vec3 point);
    void ResetPath(NavMeshAgent& agent);
    void Forget(const NavMeshAgent& agent);  // drops its queued commands
    void ApplyCommands();
    void Queue(NavMeshAgent& agent);
    void Unqueue(NavMeshAgent& agent);
    void CloseHoles();
    void ServeRequests();
    void Retarget(NavMeshAgent& agent);
    // Length of the unobstructed straight path from the agent to its target, or a negative
    // number when the straight line leaves the mesh. From where the crowd last had the agent,
    // so it needs nothing of the crowd while a step is out.
    float StraightPath(NavMeshAgent& agent, int& polyCount);
    void Stand(NavMeshAgent& agent, Vec3 goal);
    void StandInCrowd(NavMeshAgent& agent);
    void Push(NavMeshAgent& agent);  // agent settings into the crowd when they changed
    // Someone else moved the transform since the agent last wrote it.
    bool Teleported(NavMeshAgent& agent);
    // Leaves the crowd and joins it again where the transform now stands.
    void Rejoin(NavMeshAgent& agent);
    void BeforeStep(NavMeshAgent& agent);
    // The phase of the steering cycle whose frame takes the worker's step back (0 without one).
    int CollectPhase() const;
    // What a step needs before it runs: teleports seen, path requests served (both only while no
    // step is out), and in the cycle's first frame the step itself, handed over or run.
    void Prepare(int phase, int every, float dt);
    void Advance(float dt);  // the step itself: touches nothing but the crowd and members_
    // The crowd has moved: what the game sees of each agent is taken from it.
    void Collect();
    void Settle(NavMeshAgent& agent, dtCrowdAgent& ag);  // arrival, standing and the distance left
    // share: the part of the way from the transform to the crowd's position that this frame takes.
    void Follow(NavMeshAgent& agent, float dt, float share);
    void Gather();  // the members of the separation pass
    void Hand(float dt);
    void Work();
    void Reserve();
    float CornerDistance(const NavMeshAgent& agent) const;
    float StopRadius(const NavMeshAgent& agent) const;
    void ApplyAvoidancePresets();
    void RebuildCrowd();

    Scene* scene_;
    CrowdSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    dtNavMeshQuery* query_ = nullptr;      // the main thread's
    dtNavMeshQuery* stepQuery_ = nullptr;  // the step's (the separation pass)
    dtCrowd* crowd_ = nullptr;
    // Registered (enabled on an active object), in the order they came. One that leaves leaves a
    // hole, closed up before the list is next walked: a battle's thousands leaving at once
    // would otherwise each shift the rest.
    std::vector<NavMeshAgent*> agents_;
    std::size_t holes_ = 0;
    std::vector<NavMeshAgent*> requests_;  // waiting to be handed to the crowd, oldest first
    std::vector<std::uint32_t> pathBuffer_;  // scratch for straight-line paths
    CrowdSeparation separation_;
    std::vector<CrowdSeparation::Member> members_;  // scratch: the agents the separation pass moves
    std::uint64_t steps_ = 0;
    bool stepLate_ = false;  // this frame's step waits for BeforeLateUpdate
    bool prepared_ = false;  // FrameStart prepared this frame's step
    std::vector<Command> commands_;  // in the order asked
    bool inFlight_ = false;          // a step is handed to the worker and not yet collected

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable handedCv_, doneCv_;
    bool handed_ = false;  // under mutex_: the worker has a step to run
    bool stop_ = false;
    float handedDt_ = 0;
    std::atomic<std::int64_t> workerNs_{0};
    std::atomic<std::int64_t> workerCpuNs_{0};
    std::chrono::nanoseconds waitTime_{0};
};

}  // namespace engine
