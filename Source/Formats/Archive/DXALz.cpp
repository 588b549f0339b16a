/*
 * Decodes the escape-coded LZ stream. Bytes other than the escape are literals, and an escape
 * starts either a literal escape byte or a match with a length and a distance. A call without a
 * destination only checks the header and reports the size, so callers can size a buffer and call
 * again. Every read is bounded by the stream size and every write by the decoded size.
 */
#include "Formats/Archive/DXALz.h"

#include <cstring>

#include "Common/Log.h"

namespace {

uint32_t readU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

int32_t fail(const char* why) {
    kwlog::writef(kwlog::Level::Error, kwlog::Area::Archive, "LZ stream error: %s", why);
    return -1;
}

// Copies `length` bytes from `distance` back; a short distance repeats its
// bytes, doubling the block each time (same result as a byte-wise copy).
inline void copyMatch(uint8_t* out, size_t distance, size_t length) {
    const uint8_t* from = out - distance;
    if (distance >= length) {
        std::memcpy(out, from, length);
        return;
    }
    if (distance == 1) {
        std::memset(out, *from, length);
        return;
    }
    // Here distance < length. done stays equal to block and remains a multiple of distance, so
    // each source ends distance bytes before its destination and keeps the pattern's phase.
    // Example with distance 3 and length 10: copy 3 bytes, copy 3 more (block becomes 6), then
    // copy the last 4.
    size_t block = distance;
    std::memcpy(out, from, block);
    size_t done = block;
    while (length - done > block) {
        std::memcpy(out + done, from, block);  // from .. out+done is periodic
        done += block;
        block *= 2;
    }
    std::memcpy(out + done, from, length - done);
}

}  // namespace

int32_t DXALzDecode(const void* src, size_t srcSize, void* dest, size_t destSize) {
    if (!src || srcSize < 9) return fail("stream shorter than its header");
    const uint8_t* s = static_cast<const uint8_t*>(src);
    const uint32_t decoded = readU32(s);
    const uint32_t streamSize = readU32(s + 4);
    // The stream size counts the 9-byte header and may be smaller than srcSize; any bytes past it
    // are ignored.
    if (streamSize < 9 || streamSize > srcSize) return fail("stream size out of range");
    if (decoded > INT32_MAX) return fail("decoded size out of range");
    // No token makes more than 8195 bytes of 4 (a long match): a larger size cannot be
    // reached, and would only make the caller allocate it.
    if (uint64_t(decoded) > uint64_t(streamSize - 9) * 2049) return fail("decoded size larger than the stream can make");
    if (!dest) return int32_t(decoded);
    if (destSize < decoded) return fail("output buffer too small");

    const uint8_t escape = s[8];
    const uint8_t* in = s + 9;
    const uint8_t* const inEnd = s + streamSize;
    uint8_t* const outStart = static_cast<uint8_t*>(dest);
    uint8_t* out = outStart;
    uint8_t* const outEnd = outStart + decoded;

    while (in < inEnd) {
        const uint8_t b = *in;
        if (b != escape) {
            // A run of literals up to the next escape byte.
            const void* e = std::memchr(in, escape, size_t(inEnd - in));
            const size_t n = (e ? static_cast<const uint8_t*>(e) : inEnd) - in;
            if (n > size_t(outEnd - out)) return fail("literal past the decoded size");
            std::memcpy(out, in, n);
            out += n;
            in += n;
            continue;
        }
        if (inEnd - in < 2) return fail("escape at the end of the stream");
        const uint8_t c = in[1];
        in += 2;
        if (c == escape) {
            if (out == outEnd) return fail("literal past the decoded size");
            *out++ = escape;
            continue;
        }
        // A code byte equal to the escape means a literal escape, so codes above the escape are
        // shifted down by one. Example: with escape 0x10, byte 0x19 gives code 0x18. That is
        // length 3 + 4 = 7, no extra length byte, and one distance byte d, giving distance d + 1.
        const uint32_t code = c > escape ? c - 1u : c;
        size_t length = code >> 3;
        if (code & 4) {
            if (in == inEnd) return fail("match length past the stream");
            // The extra byte supplies length bits 5 and up, above the five bits taken from the
            // code.
            length |= size_t(*in++) << 5;
        }
        length += 4;
        const uint32_t distanceBytes = (code & 3) + 1;
        // A distance takes one to three bytes; code bits 0-1 equal to 3 are rejected.
        if (distanceBytes == 4) return fail("bad match code");
        if (size_t(inEnd - in) < distanceBytes) return fail("match distance past the stream");
        size_t distance = in[0];
        if (distanceBytes > 1) distance |= size_t(in[1]) << 8;
        if (distanceBytes > 2) distance |= size_t(in[2]) << 16;
        in += distanceBytes;
        distance += 1;
        if (distance > size_t(out - outStart)) return fail("match before the start of the output");
        if (length > size_t(outEnd - out)) return fail("match past the decoded size");
        copyMatch(out, distance, length);
        out += length;
    }
    // A stream that ends early would leave part of the buffer unwritten, so it counts as an error.
    if (out != outEnd) return fail("stream ends before the decoded size");
    return int32_t(decoded);
}
