#pragma once
// Replaces the C allocator (malloc, calloc, realloc, aligned_alloc, posix_memalign, memalign) with
// versions that count every allocation on every thread, and routes every form of operator new
// through it, so a benchmark can show that a phase allocates nothing, whoever asks: our code, the
// standard library, or a C library underneath (physics, navigation, the store) calling malloc.
// Replacement allocation functions cannot be inline: include this in one source per program.
// While TraceAllocations is on, every allocation also writes its call stack to stderr, to find
// what a phase that should allocate nothing allocates.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own allocator under its internal names, which the replacements below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace bench {

inline std::atomic<std::size_t> g_allocations{0};

inline std::atomic<bool> g_trace{false};

inline std::size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline void TraceAllocations(bool on) { g_trace.store(on); }

namespace detail {

inline void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_trace.exchange(false)) {  // off while tracing: backtrace may allocate itself
        void* frames[24];
        const char line[] = "-- allocation\n";
        (void)!write(2, line, sizeof line - 1);
        backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
        g_trace.store(true);
    }
}

inline void* Allocate(std::size_t size, std::size_t alignment, bool nothrow) {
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

// NOLINTBEGIN: the signatures are the C library's and the standard's.
extern "C" {
void* malloc(std::size_t size) {
    bench::detail::Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    bench::detail::Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    bench::detail::Count();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    bench::detail::Count();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    bench::detail::Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    bench::detail::Count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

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
