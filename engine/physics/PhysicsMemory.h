#pragma once
// The physics library allocates a small block for every body that joins the world, every shape
// that is rebuilt and every contact pair, and frees it again when the body leaves: a pooled coin
// thrown at each kill would reach the system allocator several times a frame. Its blocks are
// recycled instead, by size class, so a steady battle allocates nothing once the pools have grown.
// Installed before main by every physics source (see BulletMath.h), so no block of the library
// is ever freed by an allocator other than the one that made it.
#include <cstddef>

namespace engine::physics_detail {

bool UsePooledPhysicsMemory();

// Blocks handed out and not yet given back, and blocks waiting for reuse; for tests.
struct PhysicsMemoryCounts {
    std::size_t inUse = 0;
    std::size_t pooled = 0;
};
PhysicsMemoryCounts CountPhysicsMemory();

}  // namespace engine::physics_detail
