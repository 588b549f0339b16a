#include "library/LibHelper/FreshMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it and the pages are touched instead
#endif

namespace LibHelper::memory {

namespace {

constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

bool g_softwareDriver = false;

}  // namespace

void populate(void* data, size_t bytes) {
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t end = begin + bytes;
    const uintptr_t first = (begin + kPage - 1) & ~(kPage - 1), last = end & ~(kPage - 1);
    if (last <= first) return;
    const uintptr_t hugeFirst = (begin + kHugePage - 1) & ~(kHugePage - 1), hugeLast = end & ~(kHugePage - 1);
    if (hugeLast > hugeFirst) madvise(reinterpret_cast<void*>(hugeFirst), hugeLast - hugeFirst, MADV_HUGEPAGE);
    // Resident is not yet mapped for this process everywhere: under a virtual machine that
    // keeps its own copy of the page tables, the first write from here still costs a trap a
    // page. Each page is written too (with what it holds: the range may hold data already),
    // so that cost is paid now rather than by whoever writes the range next (for a texture,
    // the driver, under the lock its contexts share).
    madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    for (uintptr_t p = first; p < last; p += kPage) {
        auto* byte = reinterpret_cast<volatile uint8_t*>(p);
        *byte = *byte;
    }
}

void prepareDriverAllocation(size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator holds freed blocks back: the driver would not reuse this one.
    (void)bytes;
    return;
#endif
    if (!g_softwareDriver) return;
    void* block = std::malloc(bytes);
    if (!block) return;
    populate(block, bytes);
    std::free(block);
}

void noteDriver(const char* renderer) {
    // Only a software driver keeps textures in memory that malloc hands it; a GPU
    // driver's would gain nothing from this but its cost.
    g_softwareDriver = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    if (g_softwareDriver) {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
    }
}

}  // namespace LibHelper::memory
