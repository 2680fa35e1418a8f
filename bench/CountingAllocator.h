#pragma once
// Replaces the global operator new and delete (every form: plain, array, aligned, nothrow) with
// versions that count allocations, so a benchmark can show that a phase allocates nothing.
// Replacement allocation functions cannot be inline: include this in one source per program.
// While TraceAllocations is on, every allocation also writes its call stack to stderr, to find
// what a phase that should allocate nothing allocates.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::size_t> g_allocations{0};

inline std::atomic<bool> g_trace{false};

inline std::size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline void TraceAllocations(bool on) { g_trace.store(on); }

namespace detail {

inline void* Allocate(std::size_t size, std::size_t alignment, bool nothrow) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_trace.exchange(false)) {  // off while tracing: backtrace may allocate itself
        void* frames[24];
        const char line[] = "-- allocation\n";
        (void)!write(2, line, sizeof line - 1);
        backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
        g_trace.store(true);
    }
    if (size == 0) size = 1;
    for (;;) {
        void* p = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
        if (p) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) {
            if (nothrow) return nullptr;
            throw std::bad_alloc();
        }
        handler();
    }
}

}  // namespace detail
}  // namespace bench

// NOLINTBEGIN: the signatures are the standard's.
void* operator new(std::size_t n) { return bench::detail::Allocate(n, 0, false); }
void* operator new[](std::size_t n) { return bench::detail::Allocate(n, 0, false); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return bench::detail::Allocate(n, 0, true); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return bench::detail::Allocate(n, 0, true); }
void* operator new(std::size_t n, std::align_val_t a) { return bench::detail::Allocate(n, static_cast<std::size_t>(a), false); }
void* operator new[](std::size_t n, std::align_val_t a) { return bench::detail::Allocate(n, static_cast<std::size_t>(a), false); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return bench::detail::Allocate(n, static_cast<std::size_t>(a), true);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return bench::detail::Allocate(n, static_cast<std::size_t>(a), true);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
// NOLINTEND
