/*
 * Decompresses a Huffman-coded buffer whose header gives the decoded size and the weights of the
 * 256 byte values. readHeader reads that header most significant bit first. DXAHuffmanBuildTree
 * rebuilds the code tree those weights define, and DXAHuffmanDecode walks it over the following
 * code stream, read least significant bit first through CodeBits. A 9-bit lookup table skips most
 * of the single-bit steps. With a null destination the decoder returns only the decoded size, so a
 * caller can size its buffer first.
 */
#include "Formats/Archive/DXAHuffman.h"

#include <cstring>

#include "Common/Log.h"

namespace {

int64_t fail(const char* why) {
    kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "Huffman stream error: %s", why);
    return -1;
}

// Header bits, most significant first.
class HeaderBits {
public:
    HeaderBits(const uint8_t* p, size_t size) : p_(p), size_(size) {}
    bool read(unsigned count, uint64_t& value) {
        // Fails before reading when the field would run past the end; a zero count yields 0.
        if (count > 64 || pos_ + count > uint64_t(size_) * 8) return false;
        value = 0;
        for (unsigned i = 0; i < count; ++i, ++pos_) value = value << 1 | ((p_[pos_ >> 3] >> (7 - (pos_ & 7))) & 1);
        return true;
    }
    size_t bytesUsed() const { return size_t((pos_ + 7) / 8); }

private:
    const uint8_t* p_;
    size_t size_;
    uint64_t pos_ = 0;
};

struct Header {
    uint64_t size = 0;
    uint16_t weights[256] = {};
    size_t codeStart = 0;
};

bool readHeader(const uint8_t* p, size_t n, Header& h) {
    HeaderBits bits(p, n);
    uint64_t a, b, skip, c;
    // Each size field is a 6-bit length minus one, so the size takes 1 to 64 bits; the second
    // field is read only to move past it.
    if (!bits.read(6, a) || !bits.read(unsigned(a) + 1, h.size)) return false;
    if (!bits.read(6, b) || !bits.read(unsigned(b) + 1, skip)) return false;
    uint64_t w;
    if (!bits.read(3, c) || !bits.read(unsigned(c + 1) * 2, w)) return false;
    h.weights[0] = uint16_t(w);
    for (int v = 1; v < 256; ++v) {
        uint64_t d, sign, magnitude;
        // Each later weight is a signed delta from the previous one, 2 to 16 bits long as its
        // 3-bit field says; sums wrap as 16-bit values.
        if (!bits.read(3, d) || !bits.read(1, sign) || !bits.read(unsigned(d + 1) * 2, magnitude)) return false;
        h.weights[v] = uint16_t(sign ? h.weights[v - 1] - magnitude : h.weights[v - 1] + magnitude);
    }
    h.codeStart = bits.bytesUsed();
    return true;
}

// Code-stream bits, least significant first, in a 64-bit buffer.
struct CodeBits {
    const uint8_t* in;
    const uint8_t* end;
    uint64_t buffer = 0;
    unsigned count = 0;

    void refill() {
        if (end - in >= 8) {
            uint64_t word;
            std::memcpy(&word, in, 8);  // little-endian host
            buffer |= word << count;
            in += (63 - count) >> 3;
            count |= 56;
            return;
        }
        // Near the end the buffer fills byte by byte, while one more byte still fits in 64 bits.
        while (count <= 56 && in < end) {
            buffer |= uint64_t(*in++) << count;
            count += 8;
        }
    }
    void consume(unsigned n) {
        buffer >>= n;
        count -= n;
    }
};

}  // namespace

// Nodes 0-255 are the byte values and 256-510 the joined pairs, so node 510 is the root; the
// lighter node of each pair is child 0, reached by bit 0.
void DXAHuffmanBuildTree(const uint16_t weights[256], DXAHuffmanTree& t) {
    for (int i = 0; i < 511; ++i) {
        t.weight[i] = i < 256 ? weights[i] : 0;
        t.parent[i] = -1;
        t.child[i][0] = t.child[i][1] = -1;
        t.bit[i] = 0;
    }
    // Each step joins the two lightest free nodes, ties to the lower index: a min-heap on
    // (weight, index) gives the same pairs as scanning every free node for them.
    auto before = [&t](int16_t a, int16_t b) {
        return t.weight[a] != t.weight[b] ? t.weight[a] < t.weight[b] : a < b;
    };
    int16_t heap[511];
    int size = 0;
    auto push = [&](int16_t node) {
        int i = size++;
        while (i > 0 && before(node, heap[(i - 1) / 2])) {
            heap[i] = heap[(i - 1) / 2];
            i = (i - 1) / 2;
        }
        heap[i] = node;
    };
    auto pop = [&]() {
        const int16_t top = heap[0];
        const int16_t last = heap[--size];
        int i = 0;
        while (2 * i + 1 < size) {
            int c = 2 * i + 1;
            if (c + 1 < size && before(heap[c + 1], heap[c])) ++c;
            if (!before(heap[c], last)) break;
            heap[i] = heap[c];
            i = c;
        }
        heap[i] = last;
        return top;
    };
    for (int16_t i = 0; i < 256; ++i) push(i);
    for (int16_t k = 256; k < 511; ++k) {
        const int16_t first = pop();
        const int16_t second = pop();
        t.weight[k] = t.weight[first] + t.weight[second];
        t.child[k][0] = first;
        t.child[k][1] = second;
        t.bit[first] = 0;
        t.bit[second] = 1;
        t.parent[first] = t.parent[second] = k;
        push(k);
    }
}

int64_t DXAHuffmanDecode(const void* src, size_t srcSize, void* dest, size_t destSize) {
    if (!src) return fail("no stream");
    const uint8_t* s = static_cast<const uint8_t*>(src);
    Header h;
    if (!readHeader(s, srcSize, h)) return fail("header past the end of the stream");
    if (h.size > uint64_t(INT64_MAX)) return fail("decoded size out of range");
    if (!dest) return int64_t(h.size);
    if (destSize < h.size) return fail("output buffer too small");

    DXAHuffmanTree tree;
    DXAHuffmanBuildTree(h.weights, tree);

    // Table of the next 9 bits: the deepest node they reach and the bits used.
    uint16_t table[512];
    for (unsigned v = 0; v < 512; ++v) {
        int node = 510;
        unsigned used = 0;
        while (used < 9 && node >= 256) node = tree.child[node][(v >> used++) & 1];
        table[v] = uint16_t(node | used << 10);
    }

    uint8_t* out = static_cast<uint8_t*>(dest);
    uint8_t* const outEnd = out + h.size;
    CodeBits bits{s + h.codeStart, s + srcSize};
    while (out < outEnd) {
        if (bits.count < 32) bits.refill();
        int node;
        if (bits.count >= 9) {
            const uint16_t e = table[bits.buffer & 511];
            node = e & 1023;
            bits.consume(e >> 10);
        } else {
            // With fewer than 9 bits left the table would read bits that do not exist, so the walk
            // starts from the root one bit at a time.
            node = 510;
        }
        while (node >= 256) {
            if (bits.count == 0) {
                bits.refill();
                if (bits.count == 0) return fail("code stream past the end of the stream");
            }
            node = tree.child[node][bits.buffer & 1];
            bits.consume(1);
        }
        *out++ = uint8_t(node);
    }
    return int64_t(h.size);
}
