#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "library/LibHelper/PngCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(Bytes& out, const char* kind, const Bytes& data) {
    put32(out, uint32_t(data.size()));
    Bytes body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// An 8-bit RGBA PNG whose header states `width` x `height` and whose data holds
// `rows` rows of `dataWidth` pixels.
Bytes png(uint32_t width, uint32_t height, uint32_t dataWidth, uint32_t rows) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    Bytes raw;
    for (uint32_t y = 0; y < rows; ++y) {
        raw.push_back(0);
        for (uint32_t x = 0; x < dataWidth * 4; ++x) raw.push_back(uint8_t(x * 37 + y));
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
    packed.resize(packedSize);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

// A header may state a picture far larger than its data could ever inflate to: it is
// refused before the picture's memory is allocated and cleared.
TEST(PngCodec, PicturesLargerThanTheirDataCanHoldAreRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"whole 4x4", png(4, 4, 4, 4), true},
        {"8000x8000 stated, 4x4 of data", png(8000, 8000, 4, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibHelper::png::Picture picture;
        std::string error;
        EXPECT_EQ(LibHelper::png::decode(c.bytes.data(), c.bytes.size(), picture, &error), c.decodes) << error;
        if (c.decodes) {
            EXPECT_EQ(picture.width, 4);
            EXPECT_EQ(picture.height, 4);
        } else {
            EXPECT_NE(error.find("larger than its data can hold"), std::string::npos) << error;
        }
    }
}

}  // namespace
