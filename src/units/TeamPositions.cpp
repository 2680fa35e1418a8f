#include "units/TeamPositions.h"

#include <algorithm>
#include <bit>
#include <cmath>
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

// Fewer units than this are scanned: the grid would not pay for its building.
constexpr std::size_t kGridMin = 32;

// Cells are found by float arithmetic that may put a unit on the border into its neighbour:
// the bound on the distance to unvisited cells is lowered by far more than that error.
constexpr float kCellSlack = 1e-3f;
constexpr float kDistanceSlack = 0.999f;

// The same arithmetic as the squared length of (position - point), so equal inputs give equal
// distances and ties break exactly as a walk over the transforms would.
struct Distances {
    const float* xs;
    const float* ys;
    const float* zs;
    engine::Vec3 point;
    float operator()(std::size_t i) const {
        const float dx = xs[i] - point.x;
        const float dy = ys[i] - point.y;
        const float dz = zs[i] - point.z;
        return dx * dx + dy * dy + dz * dz;
    }
};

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
    copy.grid.built = false;
}

void TeamPositions::Added(std::size_t team, const Unit& unit) {
    Copy& copy = At(team);
    // A stale copy is taken whole at the next lookup anyway.
    if (copy.epoch != epoch_) return;
    copy.grid.built = false;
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
    copy.grid.built = false;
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
    copy.grid.built = false;
}

int TeamPositions::Nearest(std::size_t team, const std::vector<Unit*>& list, engine::Vec3 point) {
    Copy& copy = At(team);
    if (copy.epoch != epoch_ || copy.x.size() != list.size()) Take(copy, list);
    if (!copy.grid.built) copy.grid.usable = Build(copy);
    const bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    return copy.grid.usable && finite ? NearestByGrid(copy, point) : NearestByScan(copy, point);
}

bool TeamPositions::Build(Copy& copy) {
    Grid& grid = copy.grid;
    grid.built = true;
    const std::size_t n = copy.x.size();
    if (n < kGridMin) return false;
    float minX = copy.x[0], maxX = minX, minZ = copy.z[0], maxZ = minZ;
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(copy.x[i]) || !std::isfinite(copy.y[i]) || !std::isfinite(copy.z[i])) return false;
        minX = std::min(minX, copy.x[i]);
        maxX = std::max(maxX, copy.x[i]);
        minZ = std::min(minZ, copy.z[i]);
        maxZ = std::max(maxZ, copy.z[i]);
    }
    float cell = std::max(maxX - minX, maxZ - minZ) / kSide;
    if (!(cell > 0)) cell = 1;  // every unit on one spot
    const float perCell = 1 / cell;
    if (!std::isfinite(cell) || !std::isfinite(perCell)) return false;
    grid.minX = minX;
    grid.minZ = minZ;
    grid.cell = cell;
    grid.perCell = perCell;

    // A counting sort of the indices by cell: ascending within each cell.
    auto cellOf = [&](std::size_t i) { return CellIndex(grid, copy.x[i], copy.z[i]); };
    std::fill(grid.starts.begin(), grid.starts.end(), 0);
    for (std::size_t i = 0; i < n; ++i) ++grid.starts[static_cast<std::size_t>(cellOf(i)) + 1];
    for (std::size_t c = 1; c < grid.starts.size(); ++c) grid.starts[c] += grid.starts[c - 1];
    if (grid.items.capacity() < copy.x.capacity()) grid.items.reserve(copy.x.capacity());
    grid.items.resize(n);
    for (std::size_t i = 0; i < n; ++i) grid.items[static_cast<std::size_t>(grid.starts[static_cast<std::size_t>(cellOf(i))]++)] = static_cast<std::int32_t>(i);
    // Each start has moved on to the next cell's: shift them back.
    for (std::size_t c = grid.starts.size() - 1; c > 0; --c) grid.starts[c] = grid.starts[c - 1];
    grid.starts[0] = 0;
    return true;
}

int TeamPositions::NearestByScan(const Copy& copy, engine::Vec3 point) {
    const Distances distance{copy.x.data(), copy.y.data(), copy.z.data(), point};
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

int TeamPositions::NearestByGrid(const Copy& copy, engine::Vec3 point) {
    const Grid& grid = copy.grid;
    const Distances distance{copy.x.data(), copy.y.data(), copy.z.data(), point};
    const int cell = CellIndex(grid, point.x, point.z);
    const int qx = cell % kSide, qz = cell / kSide;
    // The smallest distance, the lowest index among equals: what the scan in list order finds.
    std::int32_t best = Bits(std::numeric_limits<float>::max());
    int bestIndex = -1;
    auto visit = [&](int cx, int cz) {
        const auto c = static_cast<std::size_t>(cz * kSide + cx);
        for (std::int32_t k = grid.starts[c]; k < grid.starts[c + 1]; ++k) {
            const std::int32_t i = grid.items[static_cast<std::size_t>(k)];
            const std::int32_t d = Bits(distance(static_cast<std::size_t>(i)));
            if (d < best || (d == best && i < bestIndex)) {
                best = d;
                bestIndex = i;
            }
        }
    };
    // Rings of cells around the point's, until every unit left lies in a ring farther than the best.
    for (int r = 0; r < kSide; ++r) {
        const int x0 = std::max(qx - r, 0), x1 = std::min(qx + r, kSide - 1);
        const int z0 = std::max(qz - r, 0), z1 = std::min(qz + r, kSide - 1);
        for (int cz = z0; cz <= z1; ++cz) {
            if (cz == qz - r || cz == qz + r) {
                for (int cx = x0; cx <= x1; ++cx) visit(cx, cz);
                continue;
            }
            if (qx - r >= 0) visit(qx - r, cz);
            if (r > 0 && qx + r < kSide) visit(qx + r, cz);
        }
        if (x0 == 0 && z0 == 0 && x1 == kSide - 1 && z1 == kSide - 1) break;
        // Any unit outside these rings is at least r cells away along x or z.
        const float gap = (static_cast<float>(r) - kCellSlack) * grid.cell;
        if (r > 0 && best < Bits(gap * gap * kDistanceSlack)) break;
    }
    return bestIndex;
}

int TeamPositions::CellIndex(const Grid& grid, float x, float z) {
    // Clamped as floats first: a point far off the grid must not overflow the conversion.
    auto along = [&](float v, float min) {
        const float f = std::clamp((v - min) * grid.perCell, 0.0f, static_cast<float>(kSide - 1));
        return static_cast<int>(f);
    };
    return along(z, grid.minZ) * kSide + along(x, grid.minX);
}
