#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Common/Log.h"
#include "Formats/Archive/DXAHuffman.h"
#include "HuffmanEncoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes decode(const Bytes& s, int64_t* result = nullptr) {
    const int64_t size = DXAHuffmanDecode(s.data(), s.size());
    Bytes out(size > 0 ? size_t(size) : 0);
    const int64_t r = DXAHuffmanDecode(s.data(), s.size(), out.data(), out.size());
    if (result) *result = r;
    return out;
}

uint8_t reverseBits(uint8_t v) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i) r |= uint8_t(((v >> i) & 1) << (7 - i));
    return r;
}

TEST(Huffman, EqualWeightsGiveEightBitCodesWithLowerNodesOnBitZero) {
    DXAHuffmanTree t;
    uint16_t w[256];
    std::fill(w, w + 256, 3);
    DXAHuffmanBuildTree(w, t);
    EXPECT_EQ(t.child[256][0], 0);
    EXPECT_EQ(t.child[256][1], 1);
    EXPECT_EQ(t.child[384][0], 256);
    // Every byte once: the code of v is v's bits from the top, so each code byte
    // (taken from bit 0 up) is v reversed.
    Bytes in(256);
    for (int v = 0; v < 256; ++v) in[v] = uint8_t(v);
    const Bytes s = tools::huffmanEncode(in);
    ASSERT_GT(s.size(), 256u);
    for (int v = 0; v < 256; ++v) EXPECT_EQ(s[s.size() - 256 + v], reverseBits(uint8_t(v))) << v;
    EXPECT_EQ(decode(s), in);
}

TEST(Huffman, RoundTrips) {
    std::mt19937 rng(3);
    Bytes random(100000), skewed(100000), wraps(65536, 1);
    for (auto& b : random) b = uint8_t(rng());
    for (auto& b : skewed) b = uint8_t(std::min(rng() % 1000, rng() % 7));
    wraps[0] = 0;  // weights 1, 65535, 0, ...: deltas that wrap around 16 bits
    // Counts above 16 bits are scaled; a long chain of halving counts gives deep codes.
    Bytes deep;
    for (int v = 0; v < 20; ++v) deep.insert(deep.end(), size_t(1) << (v < 19 ? v : 18), uint8_t(v));
    for (const Bytes& in : {random, skewed, wraps, deep, Bytes{}, Bytes{42}}) {
        int64_t r = -2;
        EXPECT_EQ(decode(tools::huffmanEncode(in), &r), in);
        EXPECT_EQ(r, int64_t(in.size()));
    }
    EXPECT_LT(tools::huffmanEncode(skewed).size(), skewed.size() / 2);
}

TEST(Huffman, SizeOnlyAndEmpty) {
    const Bytes s = tools::huffmanEncode(Bytes(5000, 'a'));
    // The size comes from the header alone: the shortest prefix that answers
    // it holds none of the code stream.
    size_t n = 0;
    while (DXAHuffmanDecode(s.data(), n) != 5000) ++n;
    Bytes out(5000);
    EXPECT_LT(n, s.size());
    EXPECT_EQ(DXAHuffmanDecode(s.data(), n, out.data(), out.size()), -1);
    // A decoded size of 0 writes nothing.
    Bytes empty = tools::huffmanEncode(Bytes{});
    uint8_t guard = 0xAB;
    EXPECT_EQ(DXAHuffmanDecode(empty.data(), empty.size(), &guard, 0), 0);
    EXPECT_EQ(guard, 0xAB);
}

TEST(Huffman, TruncatedStreamsFailWithALogLine) {
    std::mt19937 rng(5);
    Bytes in(2000);
    for (auto& b : in) b = uint8_t(rng() % 50);
    const Bytes s = tools::huffmanEncode(in);
    int logged = 0;
    kwlog::takeForTesting();
    for (size_t n : {size_t(0), size_t(3), size_t(40), s.size() - 1}) {
        Bytes cut(s.begin(), s.begin() + n);
        Bytes out(in.size());
        const int64_t size = DXAHuffmanDecode(cut.data(), cut.size());
        const int64_t r = size < 0 ? size : DXAHuffmanDecode(cut.data(), cut.size(), out.data(), out.size());
        EXPECT_EQ(r, -1) << n;
    }
    Bytes small(10);
    EXPECT_EQ(DXAHuffmanDecode(s.data(), s.size(), small.data(), small.size()), -1);
    logged = static_cast<int>(kwlog::takeForTesting().size());
    EXPECT_EQ(logged, 5);
}

TEST(Huffman, PartialCodingKeepsTheMiddleRaw) {
    std::mt19937 rng(9);
    Bytes in(5000);
    for (auto& b : in) b = uint8_t(rng() % 16);
    // K = 1: the first and last KiB in one stream of 2048 bytes, 2952 raw bytes after it.
    const tools::HuffmanCoded c = tools::huffmanEncodePartial(in.data(), in.size(), 1);
    ASSERT_EQ(c.bytes.size(), c.streamSize + 2952);
    EXPECT_TRUE(std::equal(in.begin() + 1024, in.end() - 1024, c.bytes.begin() + c.streamSize));
    Bytes ends(c.bytes.begin(), c.bytes.begin() + c.streamSize);
    EXPECT_EQ(DXAHuffmanDecode(ends.data(), ends.size()), 2048);
    // K * 2048 >= size and K = 255 code the whole input.
    EXPECT_EQ(tools::huffmanEncodePartial(in.data(), in.size(), 3).bytes, tools::huffmanEncode(in));
    EXPECT_EQ(tools::huffmanEncodePartial(in.data(), in.size(), 255).bytes, tools::huffmanEncode(in));
}

}  // namespace
