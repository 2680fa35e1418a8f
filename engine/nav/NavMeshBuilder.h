#pragma once
// Builds a navigation mesh from walkable triangles (the ground) with obstacle boxes cut out of it,
// for one agent size. The walkable area keeps the agent radius away from every obstacle and edge.
// One tile: fields up to a few hundred units across at the default cell size.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/NavMesh.h"

namespace engine {

struct NavMeshBuildSettings {
    float cellSize = 0.2f;       // world units, horizontal voxel size
    float cellHeight = 0.1f;     // world units, vertical voxel size
    float agentRadius = 0.5f;    // world units kept clear of obstacles and edges
    float agentHeight = 2.0f;    // world units of free space above walkable ground
    float agentMaxClimb = 0.4f;  // world units, the highest step walked up
    float agentMaxSlope = 45;    // degrees
    float maxEdgeLength = 12;    // world units, longest polygon border edge
    float maxSimplificationError = 1.3f;  // cells, how far a border may stray
    int minRegionArea = 8;       // cells squared; smaller islands are dropped
    int mergeRegionArea = 20;    // cells squared; smaller regions are merged into neighbours
    float detailSampleDistance = 6;  // cells
    float detailSampleMaxError = 1;  // cells
};

// A solid box that agents walk around; it turns about the vertical axis only.
struct NavObstacle {
    Vec3 center{0};
    Vec3 size{1};   // world units, full edge lengths
    float yaw = 0;  // degrees about +Y
};

class NavMeshBuilder {
public:
    // Walkable triangles; indices in threes into vertices, either winding.
    void AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices);
    // A flat rectangle of ground at center's height.
    void AddGround(Vec3 center, Vec2 size);
    void AddObstacle(const NavObstacle& obstacle);
    void Clear();

    // Null when nothing walkable remains or the settings are out of range; error says why.
    std::unique_ptr<NavMesh> Build(const NavMeshBuildSettings& settings, std::string* error = nullptr) const;

private:
    std::vector<float> vertices_;  // x, y, z
    std::vector<int> triangles_;
    std::vector<unsigned char> areas_;  // walkable or solid, per triangle
};

}  // namespace engine
