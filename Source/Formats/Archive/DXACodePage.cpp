/*
 * Decodes archive names one character at a time in the archive's code page, so callers can find
 * character boundaries, test for ASCII letters and separators, upper-case a-z in place and measure
 * text up to a zero character; the other functions build on DXAReadChar's byte count and value.
 */
#include "Formats/Archive/DXACodePage.h"

#include <algorithm>

int DXAAcceptCodePage(uint32_t cp) {
    switch (cp) {
        case 932: case 936: case 949: case 950: case 1200: case 1201: case 1252:
        case 32764: case 32766: case 32767: case 65001:
            return int(cp);
        default:
            return 932;
    }
}

namespace {

bool isLead(int cp, uint8_t b) {
    if (cp == 932) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    return b >= 0x81 && b <= 0xFE;  // 936, 949, 950
}

}  // namespace

DXAChar DXAReadChar(int cp, const uint8_t* p, size_t available) {
    switch (cp) {
        case 1200:
        case 1201: {
            // A truncated UTF-16 unit counts as one non-ASCII character made of the leftover byte,
            // so the caller still moves forward.
            if (available < 2) return {available, 0x80};
            const uint32_t u = cp == 1200 ? p[0] | p[1] << 8 : p[1] | p[0] << 8;
            const bool surrogate = u >= 0xD800 && u <= 0xDBFF && available >= 4;
            return {surrogate ? 4u : 2u, u};
        }
        case 32766:
        case 32767: {
            if (available < 4) return {available, 0x80};
            const uint32_t u = cp == 32766 ? p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24
                                           : p[3] | p[2] << 8 | p[1] << 16 | uint32_t(p[0]) << 24;
            return {4, u};
        }
        case 65001: {
            const uint8_t b = p[0];
            // Continuation bytes (0x80-0xBF) step one byte; the value is the lead byte, so every
            // multi-byte character reads as 0x80 or above.
            const size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            return {std::min(n, available), b};
        }
        case 932: case 936: case 949: case 950:
            if (isLead(cp, p[0]) && available >= 2) return {2, 0x80};
            return {1, p[0]};
        default:
            return {1, p[0]};
    }
}

void DXAUpperChar(int cp, uint8_t* p, size_t bytes) {
    const DXAChar c = DXAReadChar(cp, p, bytes);
    if (c.value < 'a' || c.value > 'z') return;
    switch (cp) {
        // The ASCII letter sits in the low byte: p[1] for big-endian UTF-16, p[3] for big-endian
        // UTF-32, and p[0] otherwise.
        case 1201: p[1] -= 0x20; break;
        case 32767: p[3] -= 0x20; break;
        default: p[0] -= 0x20; break;
    }
}

size_t DXATextLength(int cp, const uint8_t* p, size_t available) {
    size_t n = 0;
    while (n < available) {
        const DXAChar c = DXAReadChar(cp, p + n, available - n);
        if (c.value == 0) return n;
        n += c.bytes;
    }
    return available;
}
