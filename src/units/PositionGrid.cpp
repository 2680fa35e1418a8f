#include "units/PositionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kPointsPerCell = 2;
constexpr int kMaxSide = 256;  // cells along either axis, however far apart the points lie
// A ring is passed over only when even this much less than its true gap from the asking point
// lies beyond the best distance, so rounding never drops a candidate.
constexpr float kGapSlack = 0.01f;  // cells

bool Finite(float x, float y, float z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

}  // namespace

void PositionGrid::Build(const float* xs, const float* ys, const float* zs, std::size_t n) {
    xs_ = xs;
    ys_ = ys;
    zs_ = zs;
    float maxX = -std::numeric_limits<float>::infinity();
    float maxZ = maxX;
    minX_ = minZ_ = std::numeric_limits<float>::infinity();
    std::size_t indexed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!Finite(xs[i], ys[i], zs[i])) continue;
        minX_ = std::min(minX_, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minZ_ = std::min(minZ_, zs[i]);
        maxZ = std::max(maxZ, zs[i]);
        ++indexed;
    }
    points_.clear();
    if (indexed == 0) {
        columns_ = rows_ = 0;
        first_.assign(1, 0);
        return;
    }
    const float width = maxX - minX_;
    const float depth = maxZ - minZ_;
    const float cells = std::max(1.0f, static_cast<float>(indexed) / kPointsPerCell);
    const float longest = std::max(width, depth);
    // Points along a line (or all in one place) share the cells of that line.
    cell_ = width > 0 && depth > 0 ? std::sqrt(width * depth / cells) : longest / cells;
    cell_ = std::max(cell_, longest / static_cast<float>(kMaxSide - 1));
    if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = std::max(1.0f, longest);
    columns_ = std::min(kMaxSide, static_cast<int>(width / cell_) + 1);
    rows_ = std::min(kMaxSide, static_cast<int>(depth / cell_) + 1);

    // Counted per cell, summed to the cells' ends, then filled backwards so every cell keeps
    // its points in index order and first_ ends up at the cells' starts.
    const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    first_.assign(cellCount + 1, 0);
    cellOf_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        cellOf_[i] = Finite(xs[i], ys[i], zs[i]) ? Row(zs[i]) * columns_ + Column(xs[i]) : -1;
        if (cellOf_[i] >= 0) ++first_[static_cast<std::size_t>(cellOf_[i])];
    }
    for (std::size_t c = 1; c <= cellCount; ++c) first_[c] += first_[c - 1];
    points_.resize(indexed);
    for (std::size_t i = n; i-- > 0;)
        if (cellOf_[i] >= 0) points_[static_cast<std::size_t>(--first_[static_cast<std::size_t>(cellOf_[i])])] = static_cast<std::int32_t>(i);
}

int PositionGrid::Column(float x) const {
    const float f = (x - minX_) / cell_;
    if (!(f > 0)) return 0;
    return f >= static_cast<float>(columns_) ? columns_ - 1 : static_cast<int>(f);
}

int PositionGrid::Row(float z) const {
    const float f = (z - minZ_) / cell_;
    if (!(f > 0)) return 0;
    return f >= static_cast<float>(rows_) ? rows_ - 1 : static_cast<int>(f);
}

float PositionGrid::Distance(std::size_t i, engine::Vec3 point) const {
    // The arithmetic of the squared length of (position - point), so ties stay ties.
    const float dx = xs_[i] - point.x;
    const float dy = ys_[i] - point.y;
    const float dz = zs_[i] - point.z;
    return dx * dx + dy * dy + dz * dz;
}

int PositionGrid::Nearest(engine::Vec3 point) const {
    // From a point that is not finite every distance is infinite or undefined: none is nearest.
    if (columns_ == 0 || !Finite(point.x, point.y, point.z)) return -1;
    const int cx = Column(point.x);
    const int cz = Row(point.z);
    float best = std::numeric_limits<float>::max();
    int bestIndex = -1;
    auto visit = [&](int column, int row) {
        const std::size_t c = static_cast<std::size_t>(row * columns_ + column);
        for (std::int32_t k = first_[c]; k < first_[c + 1]; ++k) {
            const std::int32_t i = points_[static_cast<std::size_t>(k)];
            const float d = Distance(static_cast<std::size_t>(i), point);
            if (d < best || (d == best && i < bestIndex)) {
                best = d;
                bestIndex = i;
            }
        }
    };
    const int lastRing = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
    for (int r = 0; r <= lastRing; ++r) {
        // Ring r lies at least r - 1 cells from the point, whichever cell of its own it is in.
        if (r >= 2) {
            const float gap = (static_cast<float>(r - 1) - kGapSlack) * cell_;
            if (gap * gap > best) break;
        }
        const int left = cx - r, right = cx + r, bottom = cz - r, top = cz + r;
        for (int column = std::max(left, 0); column <= std::min(right, columns_ - 1); ++column) {
            if (bottom >= 0) visit(column, bottom);
            if (r > 0 && top < rows_) visit(column, top);
        }
        for (int row = std::max(bottom + 1, 0); row <= std::min(top - 1, rows_ - 1); ++row) {
            if (left >= 0) visit(left, row);
            if (r > 0 && right < columns_) visit(right, row);
        }
    }
    return bestIndex;
}
