#include "engine/nav/CrowdSeparation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How much of an overlap a standing agent takes, against 1 for a walking one, when the push
// takes it away from its goal; towards its goal it gives way as a walker does, so that a crowd
// pressing from behind packs into the room within reach instead of waiting behind it.
constexpr float kStandingGive = 0.25f;
constexpr float kMovedSquared = 1e-8f;  // world units squared: smaller pushes leave the agent alone
constexpr float kCoincident = 1e-4f;    // world units: closer than this, the push needs a made-up direction
constexpr float kGoldenAngle = 2.3999632f;

std::uint32_t TableSize(std::size_t members) {
    std::uint32_t size = 64;
    while (size < 2 * members) size *= 2;
    return size;
}

}  // namespace

void CrowdSeparation::Reserve(int capacity) {
    const auto n = static_cast<std::size_t>(std::max(capacity, 0));
    x_.reserve(n);
    z_.reserve(n);
    cellOf_.reserve(n);
    order_.reserve(n);
    cellStart_.reserve(TableSize(n) + 1);
}

std::uint32_t CrowdSeparation::Cell(float x, float z) const {
    const auto cx = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x / cellSize_)));
    const auto cz = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(z / cellSize_)));
    std::uint32_t h = cx * 0x9E3779B1u ^ cz * 0x85EBCA77u;
    return (h ^ (h >> 15)) & mask_;
}

void CrowdSeparation::Apply(const std::vector<Member>& members, dtNavMeshQuery& query, const dtQueryFilter& filter, int passes) {
    const std::size_t n = members.size();
    if (n < 2 || passes <= 0) return;
    x_.resize(n);
    z_.resize(n);
    float largest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const dtCrowdAgent& ag = *members[i].agent;
        x_[i] = ag.npos[0];
        z_[i] = ag.npos[2];
        largest = std::max(largest, ag.params.radius);
    }
    if (!(largest > 0)) return;
    // Two agents that touch are at most two of the largest radii apart: one cell either side.
    cellSize_ = 2 * largest;
    const std::uint32_t table = TableSize(n);
    mask_ = table - 1;
    cellOf_.resize(n);
    order_.resize(n);
    cellStart_.resize(table + 1);
    for (int pass = 0; pass < passes; ++pass) {
        Sort(members);
        Push(members);
    }
    for (std::size_t i = 0; i < n; ++i) {
        dtCrowdAgent& ag = *members[i].agent;
        const float dx = x_[i] - ag.npos[0], dz = z_[i] - ag.npos[2];
        if (dx * dx + dz * dz <= kMovedSquared) continue;
        const float wanted[3] = {x_[i], ag.npos[1], z_[i]};
        // Slides along the mesh: a wall or the field's edge stops the push where it stands.
        ag.corridor.movePosition(wanted, &query, &filter);
        dtVcopy(ag.npos, ag.corridor.getPos());
        if (ag.targetState == DT_CROWDAGENT_TARGET_NONE || ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY)
            ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
    }
}

void CrowdSeparation::Sort(const std::vector<Member>& members) {
    const std::size_t n = members.size();
    const std::uint32_t table = mask_ + 1;
    std::fill(cellStart_.begin(), cellStart_.end(), 0u);
    for (std::size_t i = 0; i < n; ++i) {
        cellOf_[i] = Cell(x_[i], z_[i]);
        ++cellStart_[cellOf_[i]];
    }
    for (std::uint32_t c = 1; c < table; ++c) cellStart_[c] += cellStart_[c - 1];
    cellStart_[table] = static_cast<std::uint32_t>(n);
    // Filled from the back, so each cell lists its members in their own order.
    for (std::size_t i = n; i-- > 0;) order_[--cellStart_[cellOf_[i]]] = static_cast<std::uint32_t>(i);
}

void CrowdSeparation::Hold(const Member& member, std::size_t i) {
    if (member.reach < 0) return;
    const float dx = x_[i] - member.goalX, dz = z_[i] - member.goalZ;
    const float d2 = dx * dx + dz * dz;
    if (d2 <= member.reach * member.reach) return;
    const float scale = member.reach / std::sqrt(d2);
    x_[i] = member.goalX + dx * scale;
    z_[i] = member.goalZ + dz * scale;
}

float CrowdSeparation::Give(const Member& member, std::size_t i, float pushX, float pushZ) const {
    if (!member.standing) return 1;
    if (member.reach >= 0 && (member.goalX - x_[i]) * pushX + (member.goalZ - z_[i]) * pushZ > 0) return 1;
    return kStandingGive;
}

void CrowdSeparation::Push(const std::vector<Member>& members) {
    const std::size_t n = members.size();
    for (std::size_t i = 0; i < n; ++i) {
        const dtCrowdAgent& a = *members[i].agent;
        const std::int32_t cx = static_cast<std::int32_t>(std::floor(x_[i] / cellSize_));
        const std::int32_t cz = static_cast<std::int32_t>(std::floor(z_[i] / cellSize_));
        // Two neighbouring cells may hash alike; each bucket is visited once.
        std::uint32_t buckets[9];
        int bucketCount = 0;
        for (std::int32_t dz = -1; dz <= 1; ++dz)
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                const std::uint32_t b = Cell((static_cast<float>(cx + dx) + 0.5f) * cellSize_, (static_cast<float>(cz + dz) + 0.5f) * cellSize_);
                if (std::find(buckets, buckets + bucketCount, b) == buckets + bucketCount) buckets[bucketCount++] = b;
            }
        for (int k = 0; k < bucketCount; ++k) {
            for (std::uint32_t slot = cellStart_[buckets[k]]; slot < cellStart_[buckets[k] + 1]; ++slot) {
                const std::uint32_t j = order_[slot];
                if (j <= i) continue;
                const dtCrowdAgent& b = *members[j].agent;
                const float reach = a.params.radius + b.params.radius;
                float dx = x_[j] - x_[i], dz = z_[j] - z_[i];
                const float d2 = dx * dx + dz * dz;
                if (d2 >= reach * reach) continue;
                float d = std::sqrt(d2);
                if (d < kCoincident) {
                    // On top of each other: a direction that differs from pair to pair.
                    const float angle = kGoldenAngle * static_cast<float>(i + j);
                    dx = std::cos(angle);
                    dz = std::sin(angle);
                    d = 0;
                } else {
                    dx /= d;
                    dz /= d;
                }
                const float giveA = Give(members[i], i, -dx, -dz);
                const float giveB = Give(members[j], j, dx, dz);
                const float overlap = (reach - d) / (giveA + giveB);
                x_[i] -= dx * overlap * giveA;
                z_[i] -= dz * overlap * giveA;
                x_[j] += dx * overlap * giveB;
                z_[j] += dz * overlap * giveB;
                Hold(members[i], i);
                Hold(members[j], j);
            }
        }
    }
}

}  // namespace engine
