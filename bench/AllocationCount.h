#pragma once
// Counts the program's heap allocations through a replaced operator new, so a
// benchmark can print allocations per frame, and the bytes live through it now
// and at their peak. A replacement is a definition: include this header in
// exactly one source file of a program. In the sanitizer build run with
// ASAN_OPTIONS=alloc_dealloc_mismatch=0.
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchalloc {

inline std::atomic<uint64_t> g_allocations{0};
inline std::atomic<int64_t> g_liveBytes{0}, g_peakBytes{0};
// Called on every allocation while set (a benchmark's tracer); it must not allocate.
inline void (*g_onAllocate)(std::size_t) = nullptr;

// Allocations through operator new since the program started.
inline uint64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
// Bytes live through operator new, now and at their peak (as the allocator rounds them).
inline int64_t liveBytes() { return g_liveBytes.load(std::memory_order_relaxed); }
inline int64_t peakBytes() { return g_peakBytes.load(std::memory_order_relaxed); }

}  // namespace benchalloc

void* operator new(std::size_t n) {
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (benchalloc::g_onAllocate) benchalloc::g_onAllocate(n);
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const auto size = static_cast<int64_t>(malloc_usable_size(p));
    const int64_t live = benchalloc::g_liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    int64_t peak = benchalloc::g_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !benchalloc::g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}
namespace benchalloc {
// Out of line, so the compiler does not pair the inlined free with the new it sees.
[[gnu::noinline]] inline void release(void* p) noexcept {
    if (p) g_liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace benchalloc

void operator delete(void* p) noexcept { benchalloc::release(p); }
void operator delete(void* p, std::size_t) noexcept { benchalloc::release(p); }
