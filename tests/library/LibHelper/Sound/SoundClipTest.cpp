#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SoundWriter.h"
#include "library/LibHelper/SoundClip.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own interface (GCC installs no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

// The largest block allocated while the hook is on (the sanitizer's allocator reports them).
std::atomic<std::size_t> g_largest{0};
std::atomic<bool> g_watching{false};

#if defined(__SANITIZE_ADDRESS__)
void onMalloc(const volatile void*, std::size_t size) {
    if (!g_watching) return;
    std::size_t seen = g_largest;
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
}
void onFree(const volatile void*) {}
#endif

void setLe32(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// The offset of a chunk's header in a RIFF file.
std::size_t chunkAt(const std::string& bytes, const char* id) {
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        if (std::memcmp(bytes.data() + at, id, 4) == 0) return at;
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        at += 8 + size + (size & 1);
    }
    return std::string::npos;
}

// Chunk sizes that claim more than the file holds are refused before SDL's loader, which
// allocates what a header claims, ever sees them: nothing near the claim is allocated.
TEST(SoundClip, WavChunkSizesAreCheckedBeforeAnythingIsAllocated) {
#if defined(__SANITIZE_ADDRESS__)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    ASSERT_TRUE(hooked);
#endif
    std::vector<float> tone(2 * 16, 0.25f);
    const std::string good = tools::encodeWav(tone, 2, 48000);
    const std::size_t data = chunkAt(good, "data");
    const std::size_t format = chunkAt(good, "fmt ");
    ASSERT_NE(data, std::string::npos);
    ASSERT_NE(format, std::string::npos);

    struct Case {
        const char* name;
        std::string bytes;
        const char* error;  // part of the reason; null for a file that decodes
    };
    std::string twoGigabytes = good;  // 2.19 GB of sound claimed in a file of bytes
    setLe32(twoGigabytes, data + 4, 0x82800000u);
    std::string hugeFormat = good;
    setLe32(hugeFormat, format + 4, 0xFFFFFFF0u);
    std::string oneByteShort = good;
    setLe32(oneByteShort, data + 4, static_cast<uint32_t>(good.size() - data - 8 + 1));
    const Case cases[] = {
        {"whole", good, nullptr},
        {"2 GB data claimed", twoGigabytes, "claims 2189426688 bytes"},
        {"huge format chunk", hugeFormat, "WAV chunk \"fmt \" claims"},
        {"data one byte past the end", oneByteShort, "WAV chunk \"data\" claims"},
        {"no data chunk", good.substr(0, data), "WAV without sound data"},
        {"empty data chunk", good.substr(0, data) + std::string("data\0\0\0\0", 8), "empty WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_largest = 0;
        g_watching = true;
        std::string error;
        const auto clip = LibHelper::sound::decodeClip(std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()), error);
        g_watching = false;
        if (c.error == nullptr) {
            ASSERT_NE(clip, nullptr) << error;
            EXPECT_EQ(clip->frames, 16);
        } else {
            EXPECT_EQ(clip, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(g_largest.load(), std::size_t(1) << 20) << "bytes in one allocation";
#endif
    }
}

}  // namespace
