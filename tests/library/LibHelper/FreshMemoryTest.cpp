#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "library/LibHelper/FreshMemory.h"

namespace {

uint8_t patternAt(size_t i) { return static_cast<uint8_t>(i * 131 + 7); }

}  // namespace

// Making memory resident must never change what it holds: the range can sit inside a
// live heap block, and its first and last pages can be shared with other data.
TEST(FreshMemory, PopulateKeepsWhatTheRangeAndItsNeighboursHold) {
    constexpr size_t kMB = size_t(1) << 20;
    struct Case {
        size_t offset, bytes;
    };
    const Case cases[] = {
        {0, 0},                  // nothing
        {5, 100},                // inside one page
        {4090, 10},              // across a page edge, no whole page
        {123, 3 * 4096 + 17},    // unaligned both ends
        {4096, 5 * kMB},         // aligned start, spans whole huge pages
        {777, 6 * kMB - 1000},   // unaligned, spans huge pages
    };
    const size_t size = 8 * kMB;
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<uint8_t*>(mapped);
    for (const Case& c : cases) {
        for (size_t i = 0; i < size; ++i) bytes[i] = patternAt(i);
        LibHelper::memory::populate(bytes + c.offset, c.bytes);
        size_t wrong = 0;
        for (size_t i = 0; i < size; ++i) wrong += bytes[i] != patternAt(i);
        EXPECT_EQ(wrong, 0u) << "offset " << c.offset << ", " << c.bytes << " bytes";
    }
    munmap(mapped, size);
}

TEST(FreshMemory, PopulatedFreshMemoryReadsZeroAndTakesWrites) {
    const size_t size = size_t(3) << 20;
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<uint8_t*>(mapped);
    LibHelper::memory::populate(bytes, size);
    size_t nonZero = 0;
    for (size_t i = 0; i < size; ++i) nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    bytes[0] = 1;
    bytes[size - 1] = 2;
    EXPECT_EQ(bytes[0] + bytes[size - 1], 3);
    munmap(mapped, size);
}
