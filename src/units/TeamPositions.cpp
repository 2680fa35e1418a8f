#include "units/TeamPositions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "units/Unit.h"

namespace {

// Blocks of the scan: the smallest distance of a block is found without branches, and only a
// block that beats the best so far is searched again for its first unit at that distance.
constexpr std::size_t kBlock = 64;

// Squared distances are never negative, and the bits of non-negative floats order as integers
// do (infinity and not-a-number above every finite value; the sign bit, which a not-a-number may
// carry, is dropped), so the smallest is found with integer minima, which vectorise where float
// ones would need relaxed float rules.
std::int32_t Bits(float distance) { return std::bit_cast<std::int32_t>(distance) & 0x7fffffff; }

}  // namespace

void TeamPositions::Reset(std::size_t teams) {
    copies_.assign(teams, Copy{});
}

TeamPositions::Copy& TeamPositions::At(std::size_t team) {
    if (team >= copies_.size()) copies_.resize(team + 1);
    return copies_[team];
}

void TeamPositions::Take(Copy& copy, const std::vector<Unit*>& list) const {
    copy.x.clear();
    copy.y.clear();
    copy.z.clear();
    for (const Unit* unit : list) {
        const engine::Vec3 p = unit->transform().position();
        copy.x.push_back(p.x);
        copy.y.push_back(p.y);
        copy.z.push_back(p.z);
    }
    copy.epoch = epoch_;
}

void TeamPositions::Added(std::size_t team, const Unit& unit) {
    Copy& copy = At(team);
    // A stale copy is taken whole at the next lookup anyway.
    if (copy.epoch != epoch_) return;
    const engine::Vec3 p = unit.transform().position();
    copy.x.push_back(p.x);
    copy.y.push_back(p.y);
    copy.z.push_back(p.z);
}

void TeamPositions::Removed(std::size_t team, std::size_t index) {
    Copy& copy = At(team);
    if (index >= copy.x.size()) {
        copy.epoch = 0;
        return;
    }
    const auto at = static_cast<std::ptrdiff_t>(index);
    copy.x.erase(copy.x.begin() + at);
    copy.y.erase(copy.y.begin() + at);
    copy.z.erase(copy.z.begin() + at);
}

void TeamPositions::Clear(std::size_t team) {
    Copy& copy = At(team);
    copy.x.clear();
    copy.y.clear();
    copy.z.clear();
}

int TeamPositions::Nearest(std::size_t team, const std::vector<Unit*>& list, engine::Vec3 point) {
    Copy& copy = At(team);
    if (copy.epoch != epoch_ || copy.x.size() != list.size()) Take(copy, list);
    const float* xs = copy.x.data();
    const float* ys = copy.y.data();
    const float* zs = copy.z.data();
    // The same arithmetic as the squared length of (position - point), so equal inputs give
    // equal distances and ties break exactly as a walk over the transforms would.
    auto distance = [&](std::size_t i) {
        const float dx = xs[i] - point.x;
        const float dy = ys[i] - point.y;
        const float dz = zs[i] - point.z;
        return dx * dx + dy * dy + dz * dz;
    };
    const std::size_t n = copy.x.size();
    // Strictly below the largest finite float, as a walk starting from it would take.
    std::int32_t best = Bits(std::numeric_limits<float>::max());
    int bestIndex = -1;
    for (std::size_t start = 0; start < n; start += kBlock) {
        const std::size_t end = std::min(n, start + kBlock);
        std::int32_t blockBest = best;
        for (std::size_t i = start; i < end; ++i) {
            const std::int32_t d = Bits(distance(i));
            blockBest = d < blockBest ? d : blockBest;
        }
        if (blockBest >= best) continue;
        std::size_t i = start;
        while (Bits(distance(i)) != blockBest) ++i;
        best = blockBest;
        bestIndex = static_cast<int>(i);
    }
    return bestIndex;
}
