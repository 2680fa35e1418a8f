#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/ThreadCpuTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// With a stopping distance of 0 the crowd only creeps towards the goal; this is close enough.
constexpr float kArriveTolerance = 0.05f;  // world units
constexpr int kQueryNodes = 2048;
constexpr float kReachMargin = 1e-3f;  // world units an arrived agent is held inside its reach
constexpr int kMaxStraightPolys = 256;

Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }

bool WithinBox(Vec3 p, Vec3 center, float halfExtent) {
    Vec3 d = glm::abs(p - center);
    return d.x <= halfExtent && d.y <= halfExtent && d.z <= halfExtent;
}

// The polygon a destination lies on, or the nearest within wideExtent (0: none).
dtPolyRef DestinationPoly(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 point, float wideExtent, float nearest[3]) {
    // Destinations are nearly always soldiers standing on the mesh: a small box finds the polygon
    // under them, which is what the wide search would answer too (a point over a polygon at its
    // height is at distance 0, and the first such polygon wins either way). The wide box is for
    // points inside obstacles or off the field.
    constexpr float kSmall = 0.25f;
    const float small[3] = {kSmall, kSmall, kSmall};
    dtPolyRef ref = 0;
    bool overPoly = false;
    query.findNearestPoly(&point.x, small, &filter, &ref, nearest, &overPoly);
    if (ref && overPoly && std::abs(nearest[1] - point.y) < 1e-4f) return ref;
    const float wide[3] = {wideExtent, wideExtent, wideExtent};
    ref = 0;
    query.findNearestPoly(&point.x, wide, &filter, &ref, nearest);
    return ref;
}

// Whether point lies over the polygon at its height, as DestinationPoly's small search asks;
// nearest is then the point on it.
bool OverPoly(const dtNavMeshQuery& query, dtPolyRef ref, Vec3 point, float nearest[3]) {
    float height = 0;
    if (!ref || dtStatusFailed(query.getPolyHeight(ref, &point.x, &height)) || std::abs(height - point.y) >= 1e-4f) return false;
    dtVset(nearest, point.x, height, point.z);
    return true;
}

void ZeroVelocity(dtCrowdAgent& ag) {
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    dtVset(ag.dvel, 0, 0, 0);
}

}  // namespace

NavWorld::NavWorld(Scene& scene, CrowdSettings settings)
    : scene_(&scene), settings_(settings), query_(dtAllocNavMeshQuery()), stepQuery_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()) {
    Reserve();
    pathBuffer_.resize(kMaxStraightPolys);
    scene.AddSystem(this);
    for (NavMeshAgent* agent : scene.FindObjectsOfType<NavMeshAgent>())
        if (agent->enabled()) Register(*agent);
}

NavWorld::~NavWorld() {
    Finish();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        handedCv_.notify_one();
        thread_.join();
    }
    CloseHoles();
    while (!agents_.empty()) Unregister(*agents_.back());
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(stepQuery_);
    dtFreeNavMeshQuery(query_);
    mesh_.reset();
    scene_->RemoveSystem(this);
}

NavWorld* NavWorld::Of(const Scene& scene) { return scene.GetSystem<NavWorld>(); }

void NavWorld::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    Finish();
    CloseHoles();
    for (NavMeshAgent* agent : agents_) Leave(*agent);
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    query_->init(&mesh_->detour(), kQueryNodes);
    stepQuery_->init(&mesh_->detour(), kQueryNodes);
    RebuildCrowd();
}

void NavWorld::SetSettings(const CrowdSettings& settings) {
    Finish();
    // The library's sampling parameters come back only with a new crowd.
    bool rebuild = settings.capacity != settings_.capacity || settings.maxAgentRadius != settings_.maxAgentRadius ||
                   settings.libraryAvoidance != settings_.libraryAvoidance;
    settings_ = settings;
    Reserve();
    if (!mesh_) return;
    if (rebuild) {
        RebuildCrowd();
        return;
    }
    ApplyAvoidancePresets();
    CloseHoles();
    for (NavMeshAgent* agent : agents_) {
        agent->pushed_ = {};
        if (agent->crowdIndex_ >= 0) Push(*agent);
    }
}

void NavWorld::Reserve() {
    const auto capacity = static_cast<std::size_t>(std::max(settings_.capacity, 0));
    agents_.reserve(capacity);
    requests_.reserve(capacity);
    members_.reserve(capacity);
    // An agent queues at most an entry and a stand, and a slot one leave.
    commands_.reserve(3 * capacity);
    separation_.Reserve(settings_.capacity);
}

void NavWorld::RebuildCrowd() {
    CloseHoles();
    for (NavMeshAgent* agent : agents_) Leave(*agent);
    if (!crowd_->init(settings_.capacity, settings_.maxAgentRadius, &mesh_->detour())) {
        Log::Error("NavWorld: could not make a crowd of " + std::to_string(settings_.capacity) + " agents");
        return;
    }
    ApplyAvoidancePresets();
    for (NavMeshAgent* agent : agents_)
        if (Join(*agent, agent->transform().position()) && agent->hasDestination_) Queue(*agent);
}

void NavWorld::ApplyAvoidancePresets() {
    // Low, Medium, Good, High: divisions, rings and refinement depth of the adaptive velocity
    // sampling; each step up tries more velocities per agent and costs more.
    static const unsigned char kPresets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    if (settings_.libraryAvoidance) return;
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(i);
        params.velBias = 0.5f;
        params.adaptiveDivs = kPresets[i][0];
        params.adaptiveRings = kPresets[i][1];
        params.adaptiveDepth = kPresets[i][2];
        crowd_->setObstacleAvoidanceParams(i, &params);
    }
}

std::optional<Vec3> NavWorld::SamplePosition(Vec3 point, float maxDistance) const {
    if (!mesh_ || !(maxDistance > 0)) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&point.x, extents, crowd_->getFilter(0), &ref, nearest);
    // The search takes polygons whose bounds overlap the box; the nearest point may lie outside it.
    if (!ref || !WithinBox(ToVec(nearest), point, maxDistance)) return std::nullopt;
    return ToVec(nearest);
}

void NavWorld::Register(NavMeshAgent& agent) {
    if (agent.world_) return;
    agent.world_ = this;
    agent.registryIndex_ = agents_.size();
    agents_.push_back(&agent);
    agent.writtenPosition_ = agent.transform().position();
    agent.writtenStamp_ = agent.transform().changeStamp();
    agent.yawKnown_ = false;
    Join(agent, agent.writtenPosition_);
}

void NavWorld::Unregister(NavMeshAgent& agent) {
    Unqueue(agent);
    Leave(agent);
    if (agent.registryIndex_ + 1 == agents_.size()) {
        agents_.pop_back();
    } else {
        agents_[agent.registryIndex_] = nullptr;
        ++holes_;
    }
    agent.world_ = nullptr;
    agent.hasDestination_ = false;
    agent.remainingDistance_ = 0;
}

void NavWorld::Forget(const NavMeshAgent& agent) {
    std::erase_if(commands_, [&](const Command& c) { return c.agent == &agent; });
}

bool NavWorld::Join(NavMeshAgent& agent, Vec3 position) {
    std::optional<Vec3> point = Place(agent, position);
    if (!point) return false;
    if (!inFlight_) return Enter(agent, *point);
    agent.entering_ = true;
    commands_.push_back({Command::Enter, &agent, -1, *point});
    return true;
}

std::optional<Vec3> NavWorld::Place(NavMeshAgent& agent, Vec3 position) {
    if (!mesh_) return std::nullopt;
    const float extents[3] = {settings_.placementExtent, settings_.placementExtent, settings_.placementExtent};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&position.x, extents, crowd_->getFilter(0), &ref, nearest);
    // Added off the mesh, a crowd agent would be invalid and never move: keep it out instead.
    if (!ref || !WithinBox(ToVec(nearest), position, settings_.placementExtent)) return std::nullopt;
    agent.standing_ = true;
    agent.velocity_ = Vec3(0);
    agent.onMesh_ = true;
    agent.targetPending_ = false;
    agent.crowdPosition_ = ToVec(nearest);
    agent.crowdPoly_ = 0;
    Transform& t = agent.transform();
    t.SetPosition(agent.crowdPosition_);
    agent.writtenPosition_ = t.position();
    agent.writtenStamp_ = t.changeStamp();
    agent.yawKnown_ = false;
    return agent.crowdPosition_;
}

bool NavWorld::Enter(NavMeshAgent& agent, Vec3 point) {
    agent.entering_ = false;
    agent.pushed_ = {};
    dtCrowdAgentParams params{};
    int index = crowd_->addAgent(&point.x, &params);
    if (index < 0) {
        agent.onMesh_ = false;
        Log::Error("NavWorld: the crowd is full (capacity " + std::to_string(settings_.capacity) + "); \"" +
                   agent.gameObject().name + "\" stays off the mesh");
        return false;
    }
    agent.crowdIndex_ = index;
    const dtCrowdAgent* ag = crowd_->getAgent(index);
    agent.onMesh_ = ag->state != DT_CROWDAGENT_STATE_INVALID;
    agent.crowdPoly_ = ag->state == DT_CROWDAGENT_STATE_WALKING ? ag->corridor.getFirstPoly() : 0;
    agent.wasStopped_ = agent.isStopped;
    Push(agent);
    return true;
}

void NavWorld::Leave(NavMeshAgent& agent) {
    if (inFlight_) {
        // What was queued for it is moot; the crowd drops its slot when the step is back.
        Forget(agent);
        agent.entering_ = false;
        agent.standQueued_ = false;
        if (agent.crowdIndex_ >= 0) commands_.push_back({Command::Leave, nullptr, agent.crowdIndex_, Vec3(0)});
    } else if (agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
    } else {
        return;
    }
    agent.crowdIndex_ = -1;
    agent.standing_ = true;
    agent.velocity_ = Vec3(0);
    agent.onMesh_ = false;
}

float NavWorld::StopRadius(const NavMeshAgent& agent) const { return std::max(agent.stoppingDistance, kArriveTolerance); }

bool NavWorld::SetDestination(NavMeshAgent& agent, Vec3 point) {
    float nearest[3];
    // A walking target is followed by destinations a little apart, nearly always over the
    // polygon of the last one: that needs no search of the mesh.
    const dtPolyRef ref = agent.hasDestination_ && OverPoly(*query_, agent.targetRef_, point, nearest)
                              ? agent.targetRef_
                              : DestinationPoly(*query_, *crowd_->getFilter(0), point, settings_.destinationExtent, nearest);
    if (!ref) return false;
    agent.destination_ = point;
    agent.target_ = ToVec(nearest);
    agent.targetRef_ = ref;
    agent.hasDestination_ = true;
    agent.pathFailed_ = false;
    if (agent.standing_ && !agent.queued_) {
        // Standing within reach of the new point already: nothing to walk, and no frame in
        // which a path is pending.
        int polys = 0;
        float length = StraightPath(agent, polys);
        if (length >= 0 && (agent.isStopped || length <= StopRadius(agent))) {
            agent.goal_ = agent.target_;
            agent.remainingDistance_ = length;
            return true;
        }
    }
    Queue(agent);
    return true;
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
    Unqueue(agent);
    if (!inFlight_) {
        if (agent.crowdIndex_ >= 0) Stand(agent, agent.transform().position());
        return;
    }
    if (agent.crowdIndex_ < 0 && !agent.entering_) return;
    agent.goal_ = agent.transform().position();
    agent.standing_ = true;
    agent.velocity_ = Vec3(0);
    if (agent.standQueued_) return;
    agent.standQueued_ = true;
    commands_.push_back({Command::Stand, &agent, -1, Vec3(0)});
}

void NavWorld::ApplyCommands() {
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Enter: Enter(*c.agent, c.point); break;
            case Command::Leave: crowd_->removeAgent(c.index); break;
            case Command::Stand:
                c.agent->standQueued_ = false;
                if (c.agent->crowdIndex_ >= 0) StandInCrowd(*c.agent);
                break;
        }
    }
    commands_.clear();
}

void NavWorld::Queue(NavMeshAgent& agent) {
    if (agent.queued_) return;
    agent.queued_ = true;
    requests_.push_back(&agent);
}

void NavWorld::Unqueue(NavMeshAgent& agent) {
    if (!agent.queued_) return;
    agent.queued_ = false;
    std::erase(requests_, &agent);
}

void NavWorld::ServeRequests() {
    std::size_t n = std::min(requests_.size(), static_cast<std::size_t>(std::max(1, settings_.maxPathRequestsPerUpdate)));
    for (std::size_t i = 0; i < n; ++i) {
        requests_[i]->queued_ = false;
        Retarget(*requests_[i]);
    }
    requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(n));
}

float NavWorld::StraightPath(NavMeshAgent& agent, int& polyCount) {
    polyCount = 0;
    if (agent.crowdIndex_ < 0 || !agent.crowdPoly_) return -1;
    float t = 0;
    float normal[3];
    dtStatus status = query_->raycast(agent.crowdPoly_, &agent.crowdPosition_.x, &agent.target_.x, crowd_->getFilter(0), &t,
                                      normal, pathBuffer_.data(), &polyCount, static_cast<int>(pathBuffer_.size()));
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || polyCount == 0) return -1;
    // The target's polygon reached: the rest of the segment lies inside that convex polygon.
    if (pathBuffer_[static_cast<std::size_t>(polyCount - 1)] != agent.targetRef_ || t < 0.999f) return -1;
    return dtVdist2D(&agent.crowdPosition_.x, &agent.target_.x);
}

void NavWorld::Retarget(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_) return;
    int polys = 0;
    float length = StraightPath(agent, polys);
    if (agent.isStopped || (length >= 0 && length <= StopRadius(agent))) {
        Stand(agent, agent.target_);
        agent.remainingDistance_ = length >= 0 ? length : kInfinity;
        return;
    }
    const int index = agent.crowdIndex_;
    crowd_->requestMoveTarget(index, agent.targetRef_, &agent.target_.x);
    if (length >= 0) {
        // A straight path needs no search: the corridor is the polygons along the line.
        dtCrowdAgent* ag = crowd_->getEditableAgent(index);
        ag->corridor.setCorridor(&agent.target_.x, pathBuffer_.data(), polys);
        ag->boundary.reset();
        ag->partial = false;
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        ag->targetReplanTime = 0;
        agent.remainingDistance_ = length;
    }
    agent.standing_ = false;
    agent.targetPending_ = crowd_->getAgent(index)->targetState != DT_CROWDAGENT_TARGET_VALID;
    Push(agent);
}

void NavWorld::Stand(NavMeshAgent& agent, Vec3 goal) {
    agent.goal_ = goal;
    agent.standing_ = true;
    agent.velocity_ = Vec3(0);
    if (agent.crowdIndex_ >= 0) StandInCrowd(agent);
}

void NavWorld::StandInCrowd(NavMeshAgent& agent) {
    crowd_->resetMoveTarget(agent.crowdIndex_);
    ZeroVelocity(*crowd_->getEditableAgent(agent.crowdIndex_));
    Push(agent);
}

void NavWorld::Push(NavMeshAgent& agent) {
    const float radius = std::clamp(agent.radius, 0.01f, settings_.maxAgentRadius);
    const float height = std::max(agent.height, 0.01f);
    const float speed = std::max(agent.speed, 0.0f);
    const float acceleration = std::max(agent.acceleration, 0.0f);
    int flags = settings_.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE;
    if (settings_.avoidance != AvoidanceQuality::None) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // A standing agent does not dodge: it stays put (it can still be shoved aside).
    if (agent.standing_) flags &= ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
    // Within the last two radii the crowd slows the agent down; dodging or keeping apart then as
    // well holds two agents closing on nearby goals short of them for ever.
    if (agent.remainingDistance_ <= 2 * radius) flags &= ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
    NavMeshAgent::Pushed& p = agent.pushed_;
    if (p.speed == speed && p.acceleration == acceleration && p.radius == radius && p.height == height && p.flags == flags)
        return;
    p = {speed, acceleration, radius, height, flags};
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    params.collisionQueryRange = radius * settings_.collisionQueryRange;
    params.pathOptimizationRange = radius * settings_.pathOptimizationRange;
    params.separationWeight = settings_.separationWeight;
    params.updateFlags = static_cast<unsigned char>(flags);
    params.obstacleAvoidanceType =
        settings_.avoidance == AvoidanceQuality::None ? 0 : static_cast<unsigned char>(static_cast<int>(settings_.avoidance) - 1);
    params.queryFilterType = 0;
    params.userData = &agent;
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavWorld::FrameStart(const Time& time) {
    // The step of a steering frame leaves before the frame's own work rather than after its
    // Update, so that Update runs beside it too. What that Update asks of the crowd is served
    // where the step comes back, as is what the previous frame's Update asked.
    const int every = std::max(1, settings_.steerEvery);
    if (!settings_.worker || every == 1 || steps_ % static_cast<std::uint64_t>(every) != 0) return;
    if (!mesh_ || !(time.deltaTime > 0)) return;
    Prepare(0, every, std::min(time.deltaTime, settings_.maxDeltaTime));
    prepared_ = true;
}

void NavWorld::AfterUpdate(const Time& time) {
    // The frame that takes the worker's step back does it as late as the game allows, so the
    // step has the frame's routines and tweens to run beside too.
    const int every = std::max(1, settings_.steerEvery);
    stepLate_ = settings_.worker && every > 1 && static_cast<int>(steps_ % static_cast<std::uint64_t>(every)) == CollectPhase();
    if (!stepLate_) Step(time.deltaTime);
}

void NavWorld::BeforeLateUpdate(const Time& time) {
    if (!stepLate_) return;
    stepLate_ = false;
    Step(time.deltaTime);
}

void NavWorld::CloseHoles() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (NavMeshAgent* agent : agents_)
        if (agent) {
            agent->registryIndex_ = kept;
            agents_[kept++] = agent;
        }
    agents_.resize(kept);
    holes_ = 0;
}

void NavWorld::Step(float dt) {
    CloseHoles();
    if (!mesh_) return;
    dt = std::min(dt, settings_.maxDeltaTime);
    if (!(dt > 0)) return;
    // The crowd runs ahead by the frames it covers at once; the transforms catch up with it
    // frame by frame, an equal part of the way each time from the frame its step is taken back.
    const int every = std::max(1, settings_.steerEvery);
    const int phase = static_cast<int>(steps_++ % static_cast<std::uint64_t>(every));
    const int collect = CollectPhase();
    if (phase == collect) Finish();
    if (!std::exchange(prepared_, false)) Prepare(phase, every, dt);
    const float share = 1.0f / static_cast<float>(every - (phase - collect + every) % every);
    for (std::size_t i = 0; i < agents_.size(); ++i) Follow(*agents_[i], dt, share);
}

void NavWorld::Prepare(int phase, int every, float dt) {
    CloseHoles();
    if (!inFlight_) {
        for (std::size_t i = 0; i < agents_.size(); ++i) BeforeStep(*agents_[i]);
        ServeRequests();
    }
    if (phase != 0) return;
    Gather();
    const float stepDt = dt * static_cast<float>(every);
    if (settings_.worker) {
        Hand(stepDt);
    } else {
        Advance(stepDt);
        Collect();
    }
}

int NavWorld::CollectPhase() const { return settings_.worker && settings_.steerEvery > 1 ? 1 : 0; }

void NavWorld::Advance(float dt) {
    crowd_->update(dt, nullptr);
    if (settings_.separationPasses > 0) separation_.Apply(members_, *stepQuery_, *crowd_->getFilter(0), settings_.separationPasses);
}

void NavWorld::Hand(float dt) {
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    {
        std::lock_guard lock(mutex_);
        handedDt_ = dt;
        handed_ = true;
    }
    handedCv_.notify_one();
    inFlight_ = true;
}

void NavWorld::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        handedCv_.wait(lock, [this] { return handed_ || stop_; });
        if (stop_) return;
        const float dt = handedDt_;
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        const std::chrono::nanoseconds cpuStart = ThreadCpuTime();
        Advance(dt);
        workerNs_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        workerCpuNs_ += (ThreadCpuTime() - cpuStart).count();
        lock.lock();
        handed_ = false;
        doneCv_.notify_one();
    }
}

void NavWorld::Finish() {
    if (!inFlight_) return;
    const auto start = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(mutex_);
        doneCv_.wait(lock, [this] { return !handed_; });
    }
    waitTime_ += std::chrono::steady_clock::now() - start;
    inFlight_ = false;
    Collect();
    ApplyCommands();
}

void NavWorld::Gather() {
    members_.clear();
    if (settings_.separationPasses <= 0) return;
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(agent->crowdIndex_);
        if (ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        CrowdSeparation::Member member{ag, agent->standing_};
        // Arrived within a reach wider than itself: held within it (a little inside, so that it
        // still counts as arrived). A smaller reach holds no room for two; such an agent is
        // pushed aside and walks back.
        const float reach = StopRadius(*agent);
        if (agent->standing_ && agent->hasDestination_ && !agent->queued_ && !agent->pathFailed_ && !agent->isStopped &&
            reach >= agent->radius) {
            member.goalX = agent->goal_.x;
            member.goalZ = agent->goal_.z;
            member.reach = reach - kReachMargin;
        }
        members_.push_back(member);
    }
}

bool NavWorld::Teleported(NavMeshAgent& agent) {
    Transform& t = agent.transform();
    if (t.changeStamp() == agent.writtenStamp_) return false;
    if (glm::distance(t.position(), agent.writtenPosition_) > 1e-4f) return true;
    agent.writtenStamp_ = t.changeStamp();
    agent.yawKnown_ = false;
    return false;
}

void NavWorld::Rejoin(NavMeshAgent& agent) {
    Transform& t = agent.transform();
    agent.writtenStamp_ = t.changeStamp();
    agent.yawKnown_ = false;
    agent.writtenPosition_ = t.position();
    Leave(agent);
    if (Join(agent, agent.writtenPosition_) && agent.hasDestination_) Queue(agent);
}

void NavWorld::BeforeStep(NavMeshAgent& agent) {
    if (Teleported(agent)) Rejoin(agent);
    if (agent.crowdIndex_ < 0) return;
    if (agent.isStopped != agent.wasStopped_) {
        agent.wasStopped_ = agent.isStopped;
        if (agent.isStopped) Stand(agent, agent.target_);
        else if (agent.hasDestination_) Queue(agent);
    }
    Push(agent);
}

float NavWorld::CornerDistance(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    if (ag->ncorners == 0) return dtVdist2D(ag->npos, ag->corridor.getTarget());
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return kInfinity;
    float d = dtVdist2D(ag->npos, ag->cornerVerts);
    for (int i = 1; i < ag->ncorners; ++i) d += dtVdist2D(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    return d;
}

void NavWorld::Collect() {
    CloseHoles();
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(agent->crowdIndex_);
        agent->onMesh_ = ag->state != DT_CROWDAGENT_STATE_INVALID;
        agent->crowdPoly_ = ag->state == DT_CROWDAGENT_STATE_WALKING ? ag->corridor.getFirstPoly() : 0;
        if (!agent->onMesh_) continue;
        Settle(*agent, *ag);
        agent->crowdPosition_ = ToVec(ag->npos);
        agent->targetPending_ = ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }
}

void NavWorld::Settle(NavMeshAgent& agent, dtCrowdAgent& ag) {
    if (agent.standing_) {
        ZeroVelocity(ag);
        agent.velocity_ = Vec3(0);
        if (agent.hasDestination_ && !agent.queued_) {
            agent.remainingDistance_ = agent.pathFailed_ ? kInfinity : dtVdist2D(ag.npos, &agent.goal_.x);
            // Shoved well out of reach: walk back.
            if (!agent.pathFailed_ && !agent.isStopped && agent.remainingDistance_ > StopRadius(agent) + agent.radius)
                Queue(agent);
        }
    } else {
        agent.velocity_ = ToVec(ag.vel);
        switch (ag.targetState) {
            case DT_CROWDAGENT_TARGET_VALID:
                agent.remainingDistance_ = CornerDistance(agent);
                // The crowd has no arrival of its own and slows down only within two radii.
                if (!agent.queued_ && agent.remainingDistance_ <= StopRadius(agent)) {
                    Vec3 goal = ToVec(ag.corridor.getTarget());
                    Stand(agent, goal);
                    // Within the tolerance but short of a smaller stopping distance: step onto the goal.
                    if (agent.remainingDistance_ > agent.stoppingDistance) {
                        dtVcopy(ag.npos, &goal.x);
                        agent.remainingDistance_ = 0;
                    }
                }
                break;
            case DT_CROWDAGENT_TARGET_FAILED:
            case DT_CROWDAGENT_TARGET_NONE:
                agent.pathFailed_ = true;
                Stand(agent, agent.target_);
                agent.remainingDistance_ = kInfinity;
                break;
            default: agent.remainingDistance_ = CornerDistance(agent); break;
        }
    }
}

void NavWorld::Follow(NavMeshAgent& agent, float dt, float share) {
    // Placed or moved by this frame's Update while the step is out (a new soldier is put where
    // it is dropped after it joined): onto the mesh now, not a frame later.
    if (inFlight_ && (agent.crowdIndex_ >= 0 || agent.entering_) && Teleported(agent)) {
        Rejoin(agent);
        return;
    }
    if (agent.crowdIndex_ < 0) return;
    if (!agent.onMesh_) {
        agent.velocity_ = Vec3(0);
        return;
    }
    Transform& t = agent.transform();
    // A standing agent is where the crowd has it at once: arrived means standing still.
    Vec3 position = agent.standing_ ? agent.crowdPosition_ : glm::mix(agent.writtenPosition_, agent.crowdPosition_, share);
    Vec3 flat(agent.velocity_.x, 0, agent.velocity_.z);
    bool moved = glm::distance(position, agent.writtenPosition_) > 1e-6f;
    bool turn = glm::length(flat) > 0.05f && agent.angularSpeed > 0;
    if (turn) {
        // The yaw last written holds while nobody else has touched the transform since.
        if (!agent.yawKnown_) {
            Vec3 forward = t.forward();
            agent.writtenYaw_ = std::atan2(forward.x, forward.z);
        }
        float current = agent.writtenYaw_;
        float wanted = std::atan2(flat.x, flat.z);
        float delta = std::remainder(wanted - current, 2 * glm::pi<float>());
        float step = glm::radians(agent.angularSpeed) * dt;
        float yaw = current + std::clamp(delta, -step, step);
        turn = std::abs(delta) > 1e-5f;
        if (turn) t.SetPositionAndRotation(position, glm::angleAxis(yaw, Vec3(0, 1, 0)));
        agent.writtenYaw_ = yaw;
        agent.yawKnown_ = true;
    }
    if (moved && !turn) t.SetPosition(position);
    if (moved || turn) {
        agent.writtenPosition_ = position;
        agent.writtenStamp_ = t.changeStamp();
    }
}

}  // namespace engine
