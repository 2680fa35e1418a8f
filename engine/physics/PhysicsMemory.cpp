/*
 * Hands out blocks from one free list per size class, all under a single lock, and keeps what is
 * given back for the next request of that class. The header in front of each block records its
 * class, so Free needs no size and finds the right list by itself. Blocks too large for any class
 * carry -1 and return to the system when freed; pooled ones stay, so the pools keep the size of
 * their busiest moment.
 */
#include "engine/physics/PhysicsMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine::physics_detail {

namespace {

constexpr std::size_t kHeader = 16;  // keeps the block as aligned as malloc's
constexpr int kClasses = 13;         // 16 bytes to 64 KB; larger blocks go straight to malloc
constexpr std::size_t kSmallest = 16;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex lock;  // the library is used from one thread, but nothing here may assume it
    std::array<FreeBlock*, kClasses> free{};
    PhysicsMemoryCounts counts;
};

Pools& pools() {
    static Pools* p = new Pools;  // never destroyed: blocks may be freed during static destruction
    return *p;
}

// The smallest class that holds size: 100 bytes is too much for 16, 32 and 64 and lands in class
// 3, 128 bytes. Anything above 65536 gives -1.
int ClassOf(std::size_t size) {
    std::size_t capacity = kSmallest;
    for (int c = 0; c < kClasses; ++c, capacity *= 2)
        if (size <= capacity) return c;
    return -1;
}

std::size_t CapacityOf(int sizeClass) { return kSmallest << sizeClass; }

void* Allocate(std::size_t size) {
    int sizeClass = ClassOf(size);
    Pools& p = pools();
    if (sizeClass >= 0) {
        std::lock_guard guard(p.lock);
        ++p.counts.inUse;
        if (FreeBlock* block = p.free[static_cast<std::size_t>(sizeClass)]) {
            p.free[static_cast<std::size_t>(sizeClass)] = block->next;
            --p.counts.pooled;
            return block;
        }
    }
    std::size_t body = sizeClass >= 0 ? CapacityOf(sizeClass) : size;
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + body));
    if (!raw) throw std::bad_alloc();
    *reinterpret_cast<int*>(raw) = sizeClass;
    // A block of a pooled class was already counted under the lock above.
    if (sizeClass < 0) {
        std::lock_guard guard(p.lock);
        ++p.counts.inUse;
    }
    return raw + kHeader;
}

void Free(void* block) {
    if (!block) return;
    unsigned char* raw = static_cast<unsigned char*>(block) - kHeader;
    int sizeClass = *reinterpret_cast<int*>(raw);
    Pools& p = pools();
    std::lock_guard guard(p.lock);
    --p.counts.inUse;
    if (sizeClass < 0) {
        std::free(raw);
        return;
    }
    // The link overwrites the block's first bytes, not its header, so the class written at the
    // first allocation still holds when the block is handed out again.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = p.free[static_cast<std::size_t>(sizeClass)];
    p.free[static_cast<std::size_t>(sizeClass)] = freed;
    ++p.counts.pooled;
}

}  // namespace

bool UsePooledPhysicsMemory() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Free);
        return true;
    }();
    return installed;
}

PhysicsMemoryCounts CountPhysicsMemory() {
    Pools& p = pools();
    std::lock_guard guard(p.lock);
    return p.counts;
}

}  // namespace engine::physics_detail
