#pragma once
// A built navigation mesh: the walkable surface that agents move on. Made by NavMeshBuilder,
// handed to a NavWorld. Polygon references are 32 bits.
#include <memory>

#include "engine/Math.h"

class dtNavMesh;

namespace engine {

class NavMesh {
public:
    explicit NavMesh(dtNavMesh* mesh);  // takes ownership
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh& detour() const { return *mesh_; }
    int polygonCount() const;
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

private:
    dtNavMesh* mesh_;
};

}  // namespace engine
