#pragma once
// Counts the program's heap allocations through a replaced operator new, so a
// benchmark can print allocations per frame. A replacement is a definition:
// include this header in exactly one source file of a program. In the sanitizer
// build run with ASAN_OPTIONS=alloc_dealloc_mismatch=0.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchalloc {

inline std::atomic<uint64_t> g_allocations{0};

// Allocations through operator new since the program started.
inline uint64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace benchalloc

void* operator new(std::size_t n) {
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
