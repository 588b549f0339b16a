/*
 * Builds one Huffman stream from raw bytes. A byte histogram is scaled into 16-bit weights, and
 * the DXAHuffman tree turns those weights into a code for each byte. The output is a
 * most-significant-first header (two size fields, then 256 weights with each after the first
 * written as a signed delta) followed by the codes packed least-significant first.
 * huffmanEncodePartial reuses this to code only the two ends of a large input and appends the
 * middle raw.
 */
#include "HuffmanEncoder.h"

#include <algorithm>
#include <array>

#include "Formats/Archive/DXAHuffman.h"

namespace tools {

namespace {

// Counts significant bits, with 0 giving 0; e.g. 5 (101b) gives 3.
unsigned bitWidth(uint64_t v) {
    unsigned n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// Header bits, most significant first.
struct MsbWriter {
    std::vector<uint8_t>& out;
    // Starts at 8 so the first bit written appends a fresh zero byte.
    unsigned used = 8;
    void put(uint64_t value, unsigned count) {
        // Sends bit count-1 first and bit 0 last.
        for (unsigned i = count; i-- > 0;) {
            if (used == 8) {
                out.push_back(0);
                used = 0;
            }
            out.back() |= uint8_t(((value >> i) & 1) << (7 - used));
            ++used;
        }
    }
};

// Code-stream bits, least significant first.
struct LsbWriter {
    std::vector<uint8_t>& out;
    uint64_t buffer = 0;
    unsigned count = 0;
    void put(uint64_t value, unsigned n) {  // n <= 32
        // value must fit in n bits, or its high bits would overlap the next code.
        buffer |= value << count;
        count += n;
        while (count >= 8) {
            out.push_back(uint8_t(buffer));
            buffer >>= 8;
            count -= 8;
        }
    }
    void flush() {
        // The unused high bits of the last partial byte stay zero.
        if (count) out.push_back(uint8_t(buffer));
        buffer = 0;
        count = 0;
    }
};

// A size field: 6 bits of width - 1, then the value in that many bits.
void putSize(MsbWriter& w, uint64_t v) {
    // At least one bit is used so zero is still written; e.g. 1000 is 10 bits wide, so 9 goes in 6
    // bits and then 1000 in 10 bits.
    const unsigned n = std::max(bitWidth(v), 1u);
    w.put(n - 1, 6);
    w.put(v, n);
}

}  // namespace

std::vector<uint8_t> huffmanEncode(const uint8_t* data, size_t size) {
    std::array<uint64_t, 256> counts{};
    for (size_t i = 0; i < size; ++i) ++counts[data[i]];
    const uint64_t most = *std::max_element(counts.begin(), counts.end());
    uint16_t weights[256];
    for (int v = 0; v < 256; ++v) {
        uint64_t w = counts[v];
        // Scales counts down only when the largest passes 16 bits, keeping any byte that occurs at
        // weight 1 or more; e.g. most 131070 maps to 65535, and a count of 2 maps to 1.
        if (most > 0xFFFF && w) w = std::max<uint64_t>(1, w * 0xFFFF / most);
        weights[v] = uint16_t(w);
    }
    DXAHuffmanTree tree;
    DXAHuffmanBuildTree(weights, tree);

    // Each byte's code, root branch first, as bits; long codes are split on output.
    std::vector<std::vector<uint8_t>> codes(256);
    uint64_t totalBits = 0;
    for (int v = 0; v < 256; ++v) {
        // Climbs from leaf v to the root, collecting each node's bit, so the list is leaf-first
        // until it is reversed.
        for (int n = v; tree.parent[n] != -1; n = tree.parent[n]) codes[v].push_back(tree.bit[n]);
        std::reverse(codes[v].begin(), codes[v].end());
        totalBits += counts[v] * codes[v].size();
    }

    std::vector<uint8_t> out;
    MsbWriter header{out};
    putSize(header, size);
    // The second size field is the code stream's length in whole bytes.
    putSize(header, (totalBits + 7) / 8);
    const unsigned w0 = std::max(bitWidth(weights[0]), 1u);
    // The width is given in 2-bit pairs: 3 bits of pairs-1, then the weight; e.g. weight 300 (9
    // bits) takes 5 pairs, field 4, then 10 bits.
    header.put((w0 + 1) / 2 - 1, 3);
    header.put(weights[0], ((w0 + 1) / 2) * 2);
    for (int v = 1; v < 256; ++v) {
        // Both differences wrap in 16 bits, and the smaller one is written with a sign bit; e.g.
        // 10 after 250 gives down 240 and up 65296, so 240 is sent with subtract set.
        const uint16_t up = uint16_t(weights[v] - weights[v - 1]);
        const uint16_t down = uint16_t(weights[v - 1] - weights[v]);
        const bool subtract = down < up;
        const uint16_t magnitude = subtract ? down : up;
        const unsigned pairs = (std::max(bitWidth(magnitude), 1u) + 1) / 2;
        header.put(pairs - 1, 3);
        header.put(subtract ? 1 : 0, 1);
        header.put(magnitude, pairs * 2);
    }

    // Packed codes for the usual short ones.
    std::array<uint32_t, 256> packed{};
    for (int v = 0; v < 256; ++v)
        for (size_t i = 0; i < codes[v].size() && i < 32; ++i) packed[v] |= uint32_t(codes[v][i]) << i;
    LsbWriter body{out};
    for (size_t i = 0; i < size; ++i) {
        const auto& code = codes[data[i]];
        if (code.size() <= 32) {
            body.put(packed[data[i]], unsigned(code.size()));
        } else {
            // Codes longer than 32 bits go one bit at a time, since put takes at most 32.
            for (uint8_t bit : code) body.put(bit, 1);
        }
    }
    body.flush();
    return out;
}

HuffmanCoded huffmanEncodePartial(const uint8_t* data, size_t size, int kilobytes) {
    HuffmanCoded r;
    const uint64_t part = uint64_t(kilobytes) * 1024;
    // 255, or an input no larger than two parts, is coded whole; e.g. with K=1, 2048 bytes are
    // coded whole, while 2049 bytes split into 1024 coded, 1 raw, and 1024 coded.
    if (kilobytes == 255 || part * 2 >= size) {
        r.bytes = huffmanEncode(data, size);
        r.streamSize = r.bytes.size();
        return r;
    }
    // The head and tail are joined so they share one tree and one stream.
    std::vector<uint8_t> ends(data, data + part);
    ends.insert(ends.end(), data + size - part, data + size);
    r.bytes = huffmanEncode(ends);
    r.streamSize = r.bytes.size();
    // streamSize is taken before the raw middle is appended, so it covers only the Huffman stream.
    r.bytes.insert(r.bytes.end(), data + part, data + size - part);
    return r;
}

}  // namespace tools
