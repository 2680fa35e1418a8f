#pragma once
// A uniform grid over the ground plane (x and z) of a set of points, for the exact nearest
// point by squared three-dimensional distance: cells are visited in square rings around the
// asking point, and the search stops once a ring cannot hold anything as near as the best so
// far. Among equal distances the lowest index wins, as a walk in index order would choose.
// Points with a coordinate that is not finite are never the nearest and are left out.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

class PositionGrid {
public:
    // Indexes the n points (xs[i], ys[i], zs[i]); the arrays must outlive the next Build.
    void Build(const float* xs, const float* ys, const float* zs, std::size_t n);
    // The index of the nearest point, or -1 when there is none.
    int Nearest(engine::Vec3 point) const;

private:
    int Column(float x) const;
    int Row(float z) const;
    float Distance(std::size_t i, engine::Vec3 point) const;

    const float* xs_ = nullptr;
    const float* ys_ = nullptr;
    const float* zs_ = nullptr;
    float minX_ = 0, minZ_ = 0;
    float cell_ = 1;  // world units a side
    int columns_ = 0, rows_ = 0;
    std::vector<std::int32_t> first_;  // per cell, where its points begin in points_; one more at the end
    std::vector<std::int32_t> points_;  // point indices, cell after cell, each cell in index order
    std::vector<std::int32_t> cellOf_;  // scratch: the cell of every point, -1 for those left out
};
