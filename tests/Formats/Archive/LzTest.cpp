#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Common/Log.h"
#include "Formats/Archive/DXALz.h"
#include "LzEncoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A stream with the given escape byte and codes; the header sizes are filled in.
Bytes stream(uint32_t decoded, uint8_t escape, const Bytes& codes) {
    Bytes s(9);
    const uint32_t size = uint32_t(9 + codes.size());
    for (int i = 0; i < 4; ++i) {
        s[i] = uint8_t(decoded >> (8 * i));
        s[4 + i] = uint8_t(size >> (8 * i));
    }
    s[8] = escape;
    s.insert(s.end(), codes.begin(), codes.end());
    return s;
}

Bytes decode(const Bytes& s, int32_t* result = nullptr) {
    const int32_t size = DXALzDecode(s.data(), s.size());
    Bytes out(size > 0 ? size_t(size) : 0);
    const int32_t r = DXALzDecode(s.data(), s.size(), out.data(), out.size());
    if (result) *result = r;
    return out;
}

TEST(LzDecode, ExamplesFromTheFormat) {
    // Only literals: the codes themselves.
    EXPECT_EQ(decode(stream(3, 0x80, {1, 2, 3})), (Bytes{1, 2, 3}));
    // E E is one literal E.
    EXPECT_EQ(decode(stream(2, 0x80, {0x80, 0x80, 7})), (Bytes{0x80, 7}));
    // Distance 1, length 10 repeats the previous byte: code 6 << 3 = 48 (length field 6).
    EXPECT_EQ(decode(stream(11, 0x80, {9, 0x80, 48, 0})), Bytes(11, 9));
    // E = 0x80 and c = 0x81 gives code 0x80: length 20, one distance byte.
    Bytes lit(4);
    for (int i = 0; i < 4; ++i) lit[i] = uint8_t(i + 1);
    Bytes codes = lit;
    codes.insert(codes.end(), {0x80, 0x81, 3});
    Bytes expect = lit;
    for (int i = 0; i < 20; ++i) expect.push_back(uint8_t(i % 4 + 1));
    EXPECT_EQ(decode(stream(24, 0x80, codes)), expect);
    // Length byte 0xFF with code field 0: length (0xFF << 5) + 4 = 8164.
    EXPECT_EQ(decode(stream(8165, 0x80, {5, 0x80, 4, 0xFF, 0})), Bytes(8165, 5));
}

TEST(LzDecode, SizeOnlyReadsNothingPastTheHeader) {
    // Four bytes of codes, not read, only counted: they could make up to 8195 bytes.
    const Bytes s = stream(1234, 0, {0xEE, 0xEE, 0xEE, 0xEE});
    EXPECT_EQ(DXALzDecode(s.data(), s.size()), 1234);
}

TEST(LzDecode, CorruptStreamsFailWithALogLine) {
    struct Case {
        const char* what;
        Bytes s;
    };
    Bytes truncated = stream(3, 0x80, {1, 2, 3});
    truncated.pop_back();
    const Case cases[] = {
        {"short header", Bytes{1, 0, 0, 0, 9}},
        {"stream size under 9", [] { Bytes s = stream(0, 0, {}); s[4] = 8; return s; }()},
        {"truncated", truncated},
        {"escape at the end", stream(1, 0x80, {0x80})},
        {"distance bits 3", stream(8, 0x80, {1, 0x80, 3, 0, 0, 0})},
        {"before the start", stream(6, 0x80, {1, 0x80, 0, 1})},
        {"past the decoded size", stream(4, 0x80, {1, 0x80, 0, 0})},
        {"literal past the size", stream(1, 0x80, {1, 2})},
        {"ends short", stream(5, 0x80, {1, 2})},
        {"length byte missing", stream(8, 0x80, {1, 0x80, 4})},
        {"distance missing", stream(8, 0x80, {1, 0x80, 1, 0})},
        // No token makes more than 8195 bytes of 4: 5 bytes of codes make at most 10245.
        {"more than the codes can make", stream(10246, 0x80, {5, 0x80, 4, 0xFF, 0})},
    };
    for (const Case& c : cases) {
        int logged = 0;
        kwlog::takeForTesting();
        const int32_t size = DXALzDecode(c.s.data(), c.s.size());
        int32_t r = 0;
        if (size >= 0) {
            Bytes out(size_t(size) + 16, 0xCC);
            r = DXALzDecode(c.s.data(), c.s.size(), out.data(), size_t(size));
            for (size_t i = size_t(size); i < out.size(); ++i) ASSERT_EQ(out[i], 0xCC) << c.what;
        }
        logged = static_cast<int>(kwlog::takeForTesting().size());
        EXPECT_TRUE(size < 0 || r < 0) << c.what;
        EXPECT_EQ(logged, 1) << c.what;
    }
    // An output buffer smaller than the stated size is refused.
    Bytes s = stream(3, 0x80, {1, 2, 3});
    Bytes out(2);
    EXPECT_EQ(DXALzDecode(s.data(), s.size(), out.data(), out.size()), -1);
}

Bytes sample(const std::string& kind, size_t n) {
    std::mt19937 rng(7);
    Bytes b(n);
    if (kind == "random") {
        for (auto& x : b) x = uint8_t(rng());
    } else if (kind == "text") {
        const std::string words[] = {"boss ", "bullet ", "laser ", "stage\n", "\xe5\xbc\xbe ", "npc "};
        b.clear();
        while (b.size() < n) {
            const std::string& w = words[rng() % 6];
            b.insert(b.end(), w.begin(), w.end());
        }
        b.resize(n);
    } else if (kind == "runs") {
        for (size_t i = 0; i < n; ++i) b[i] = uint8_t((i / 1000) % 3);
    } else {  // every byte value, so no escape is free
        for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + i / 256);
    }
    return b;
}

TEST(LzEncode, RoundTripsAndCompresses) {
    for (const char* kind : {"random", "text", "runs", "all"}) {
        for (size_t n : {size_t(0), size_t(1), size_t(5), size_t(300000)}) {
            const Bytes in = sample(kind, n);
            const Bytes s = tools::lzEncode(in);
            int32_t r = 0;
            EXPECT_EQ(decode(s, &r), in) << kind << " " << n;
            EXPECT_EQ(r, int32_t(n));
            if (n != 300000) continue;
            if (std::string(kind) == "random") {
                EXPECT_LT(s.size(), n + n / 100);
            } else {
                EXPECT_LT(s.size(), n / 4) << kind;
            }
        }
    }
}

}  // namespace
