/*
 * Owns a Detour mesh and frees it when destroyed, and answers simple questions about it straight
 * from the tile headers.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace engine {

NavMesh::NavMesh(dtNavMesh* mesh) : mesh_(mesh) {}

NavMesh::~NavMesh() { dtFreeNavMesh(mesh_); }

int NavMesh::polygonCount() const {
    int count = 0;
    // Through a const reference the call picks Detour's public getTile, since the non-const
    // overload is private. Slots without a header hold no tile.
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

Vec3 NavMesh::boundsMin() const {
    // Reads the first tile alone, and gives zero when it is empty.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return tile && tile->header ? Vec3(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]) : Vec3(0);
}

Vec3 NavMesh::boundsMax() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return tile && tile->header ? Vec3(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]) : Vec3(0);
}

}  // namespace engine
