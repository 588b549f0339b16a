/*
 * Turns a font's glyph bitmaps into coverage values held in a fixed ring of cache slots.
 * DFTFetchGlyphs finds each character's record and locates its bitmap in the file image, decoding
 * LZ bitmaps into the font's work buffer. It hands the bitmap to FontGlyphToCache, which clears
 * the slot at the ring position and re-keys byCode. That call also records the character's kerning
 * run, scales each pixel through DFTPixel and DFTCoverage, and adds a dilated copy when the font
 * has an edge. The ring moves one slot per stored glyph, so after it wraps the oldest slot is
 * overwritten.
 */
#include "Formats/FontData/DFTGlyph.h"

#include <algorithm>

#include "Common/Log.h"
#include "Formats/Archive/DXALz.h"

namespace {

bool fits(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

// Minimum bytes one bitmap row needs: 1-bit rows round up to whole bytes and 4-bit rows to whole
// pairs of pixels. Width 13 gives 2, 7 and 13 bytes for types 0, 1 and 2.
uint64_t rowBytes(int imageType, uint64_t width) {
    return imageType == 0 ? (width + 7) / 8 : imageType == 1 ? (width + 1) / 2 : width;
}

// The ink spread by `edge` pixels in every direction (a round pen).
void dilate(DFTGlyphSlot& s) {
    // The output grows by e on each side, so source pixel (x, y) lands at (x + e, y + e) and no
    // spread leaves the buffer.
    const int e = s.edge, w = s.width + 2 * e, h = s.height + 2 * e;
    s.edgeInk.assign(size_t(w) * size_t(h), 0);
    // Offsets are integers, so dx² + dy² ≤ e² + e matches a radius of e + 1/2. With e = 1 the
    // reach is 2 and all 9 cells are kept. With e = 2 the reach is 6: (2, 1) at 5 is kept and (2,
    // 2) at 8 is not.
    const int reach = e * e + e;  // a disk of radius e + 1/2
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const uint8_t v = s.ink[size_t(y) * size_t(s.width) + size_t(x)];
            if (!v) continue;
            for (int dy = -e; dy <= e; ++dy) {
                uint8_t* row = &s.edgeInk[size_t(y + e + dy) * size_t(w)];
                for (int dx = -e; dx <= e; ++dx)
                    if (dx * dx + dy * dy <= reach) row[x + e + dx] = std::max(row[x + e + dx], v);
            }
        }
    }
}

}  // namespace

const DFTGlyphSlot* DFTGlyphCache::find(uint32_t code) const {
    const auto it = byCode.find(code);
    return it == byCode.end() ? nullptr : &slots[size_t(it->second)];
}

// In texture mode, 4-bit values scale to 0..64 (8 becomes 34) and 8-bit values pass through.
// Otherwise a nonzero 4-bit v becomes v + 1, giving 1..16, and 8-bit values scale to 0..16 (128
// becomes 8). Any bits other than 1 and 4 take the 8-bit path.
int DFTCoverage(int bits, unsigned v, bool texture) {
    switch (bits) {
        case 1: return v ? 1 : 0;
        case 4: return texture ? int(v * 64 / 15) : (v ? int(v) + 1 : 0);
        default: return texture ? int(v) : int(v * 16 / 255);
    }
}

// The top of the same scale DFTCoverage produces for that bit depth and mode.
int DFTCoverageFull(int bits, bool texture) {
    if (bits == 1) return 1;
    if (!texture) return 16;
    return bits == 4 ? 64 : 255;
}

// Type 0 takes pixels from the most significant bit first, so x = 5 is bit 2 of byte 0. Type 1
// takes the high nibble for even x.
unsigned DFTPixel(int imageType, const uint8_t* row, int x) {
    switch (imageType) {
        case 0: return (row[x / 8] >> (7 - x % 8)) & 1;
        case 1: return x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4;
        default: return row[x];
    }
}

int FontGlyphToCache(const DFTFont& font, DFTGlyphCache& cache, int slotIndex, uint32_t code, uint32_t second,
                     bool clearOnly, int bits, const uint8_t* bitmap, int width, int height, int pitch, int drawX,
                     int drawY, int advance) {
    // An index outside the slots changes nothing.
    if (slotIndex < 0 || size_t(slotIndex) >= cache.slots.size()) return -1;
    DFTGlyphSlot& s = cache.slots[size_t(slotIndex)];
    // The byCode entry is erased only if it still points here. A later fetch of the same code into
    // another slot may have taken the entry over.
    if (s.used) {
        const auto it = cache.byCode.find(s.code);
        if (it != cache.byCode.end() && it->second == slotIndex) cache.byCode.erase(it);
    }
    // Resetting the whole slot leaves no stale ink, edge or kerning run from its previous glyph.
    s = DFTGlyphSlot{};
    s.code = code;
    s.second = second;
    // The character's kerning run: pairs are sorted by first code.
    const auto first = std::lower_bound(font.kerning.begin(), font.kerning.end(), code,
                                        [](const DFTKerningPair& p, uint32_t c) { return p.first < c; });
    // Without pairs for this code, kerningFirst stays -1 and kerningCount stays 0. Otherwise the
    // run counts the consecutive pairs that share this first code.
    if (first != font.kerning.end() && first->first == code) {
        s.kerningFirst = int(first - font.kerning.begin());
        while (first + s.kerningCount != font.kerning.end() && first[s.kerningCount].first == code) ++s.kerningCount;
    }
    s.drawX = drawX;
    s.drawY = drawY;
    s.advance = advance;
    s.width = width;
    s.height = height;
    s.full = DFTCoverageFull(bits, cache.texture);
    s.edge = font.edgeSize;
    // ink is always width × height. With clearOnly it stays all zero.
    s.ink.assign(size_t(width) * size_t(height), 0);
    if (!clearOnly) {
        // Maps the bit depth back to an image type for DFTPixel; any depth other than 1 and 4
        // reads as 8-bit.
        const int imageType = bits == 1 ? 0 : bits == 4 ? 1 : 2;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = bitmap + size_t(y) * size_t(pitch);
            for (int x = 0; x < width; ++x)
                s.ink[size_t(y) * size_t(width) + size_t(x)] =
                    uint8_t(DFTCoverage(bits, DFTPixel(imageType, row, x), cache.texture));
        }
    }
    if (s.edge > 0) dilate(s);
    s.used = true;
    s.dirty = true;
    // If the code was already cached elsewhere, this slot now answers for it.
    cache.byCode[code] = slotIndex;
    return 0;
}

int DFTFetchGlyphs(DFTFont& font, DFTGlyphCache& cache, size_t count, const uint32_t* codes, const uint32_t* seconds) {
    if (cache.slots.empty()) return -1;
    int last = -1;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t code = codes[i];
        // Characters with a nonzero second code are skipped and do not advance the ring.
        if (seconds && seconds[i] != 0) continue;
        const DFTCharEntry* e = DFTFindChar(font, code);
        if (!e) continue;
        const uint64_t need = uint64_t(e->pitch) * e->height;
        // A pitch below the bytes a row needs would make rows read into each other, so the glyph
        // is skipped.
        if (e->pitch < rowBytes(font.imageType, e->width)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data Error : glyph %u rows too short",
                          code);
            continue;
        }
        const uint64_t at = uint64_t(font.glyphArea) + e->imageOffset;
        const uint8_t* bitmap;
        if (e->lz) {
            // This first pass only measures the decoded size. A start past the image's end counts
            // as unreadable.
            const int32_t size = at < font.image.size()
                                     ? DXALzDecode(font.image.data() + at, font.image.size() - size_t(at))
                                     : -1;
            // The size must fit the work buffer and cover pitch × height before decoding into it.
            // A second pass that writes a different count rejects the glyph.
            if (size < 0 || uint64_t(size) > font.glyphWorkSize || uint64_t(size) < need ||
                DXALzDecode(font.image.data() + at, font.image.size() - size_t(at), font.work.data(),
                            font.work.size()) != size) {
                kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData,
                              "Font Data Error : glyph %u does not fit the glyph work buffer", code);
                continue;
            }
            // The next LZ glyph overwrites work. FontGlyphToCache converts the pixels into the
            // slot before that happens.
            bitmap = font.work.data();
        } else {
            if (!fits(at, need, font.image.size())) {
                kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data Error : glyph %u outside the file",
                              code);
                continue;
            }
            bitmap = font.image.data() + at;
        }
        // With 256 slots, ring 255 fills slot 255 and the ring then wraps to 0.
        const int slot = int(cache.ring);
        const int bits = font.imageType == 0 ? 1 : font.imageType == 1 ? 4 : 8;
        FontGlyphToCache(font, cache, slot, code, 0, false, bits, bitmap, e->width, e->height, int(e->pitch), e->drawX,
                         e->drawY, e->advance);
        cache.ring = (cache.ring + 1) % cache.slots.size();
        last = slot;
    }
    // -1 when no character took a slot.
    return last;
}
