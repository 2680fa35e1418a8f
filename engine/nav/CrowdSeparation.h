#pragma once
// Pushes apart the agents of a crowd that stand closer than their two radii, after the crowd
// has moved them: the crowd's own collision step averages each agent's pushes over at most six
// neighbours and gives way in a dense press, so agents pile into each other. Agents are sorted
// into a hashed grid of cells as wide as the largest agent (the field's size plays no part),
// each pair within reach is pushed apart by its overlap, and a moved agent slides along the mesh
// to its new place, so nobody is pushed off it or through a wall. A standing agent gives way
// less than a walking one, and never out of reach of its goal: whoever stands within range
// stays within it while newcomers squeeze round.
// Pairs are taken in the order the members are given, so a run repeats exactly. Zero heap
// allocations once reserved for the crowd's capacity.
#include <cstdint>
#include <vector>

struct dtCrowdAgent;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class CrowdSeparation {
public:
    struct Member {
        dtCrowdAgent* agent;
        bool standing;
        float goalX = 0, goalZ = 0;  // where a standing agent stands for
        float reach = -1;            // world units from the goal it is held within; negative: free
    };

    void Reserve(int capacity);
    // passes: rounds of pushing; each takes every overlapping pair once.
    void Apply(const std::vector<Member>& members, dtNavMeshQuery& query, const dtQueryFilter& filter, int passes);

private:
    void Sort(const std::vector<Member>& members);
    void Push(const std::vector<Member>& members);
    void Hold(const Member& member, std::size_t i);
    // How much of an overlap the member takes when pushed along (pushX, pushZ).
    float Give(const Member& member, std::size_t i, float pushX, float pushZ) const;
    std::uint32_t Cell(float x, float z) const;

    float cellSize_ = 1;
    std::uint32_t mask_ = 0;
    std::vector<float> x_, z_;                // working positions, one per member
    std::vector<std::uint32_t> cellOf_;       // hashed cell of each member
    std::vector<std::uint32_t> cellStart_;    // first slot of each cell in order_, one past the end last
    std::vector<std::uint32_t> order_;        // members sorted by cell
};

}  // namespace engine
