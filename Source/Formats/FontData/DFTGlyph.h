#pragma once
// Glyph fetch: character records and bitmaps of a font-data file go into a
// ring of glyph cache slots as coverage values, with the edge around the ink.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Formats/FontData/DFTFont.h"

struct DFTGlyphSlot {
    bool used = false;
    bool dirty = false;  // changed since the renderer last took it
    uint32_t code = 0;
    uint32_t second = 0;
    int drawX = 0, drawY = 0, advance = 0, width = 0, height = 0;
    int kerningFirst = -1;  // the character's run of pairs in the font's kerning table
    int kerningCount = 0;
    int full = 1;                   // the coverage of full ink
    std::vector<uint8_t> ink;       // width x height coverage values
    int edge = 0;                   // edge width in pixels
    std::vector<uint8_t> edgeInk;   // (width + 2 edge) x (height + 2 edge), the ink dilated
};

struct DFTGlyphCache {
    explicit DFTGlyphCache(size_t capacity = 256, bool useTexture = true) : slots(capacity), texture(useTexture) {}
    std::vector<DFTGlyphSlot> slots;
    size_t ring = 0;                            // the next slot to fill
    bool texture;                               // coverage scale of a texture cache, else of a memory cache
    std::unordered_map<uint32_t, int> byCode;   // code -> slot

    const DFTGlyphSlot* find(uint32_t code) const;
};

// The cache's coverage of one source pixel value (bits 1, 4 or 8), and its full ink.
int DFTCoverage(int bits, unsigned value, bool texture);
int DFTCoverageFull(int bits, bool texture);
// Pixel x of a bitmap row in the font's image type (0, 1 or 2).
unsigned DFTPixel(int imageType, const uint8_t* row, int x);

// Fetches the glyphs of the characters into the cache's ring; characters the
// file lacks, with a second code, or with a bad bitmap take no slot.
// Returns the last slot filled, or -1.
int DFTFetchGlyphs(DFTFont& font, DFTGlyphCache& cache, size_t count, const uint32_t* codes,
                   const uint32_t* seconds = nullptr);

// Stores one glyph (bits: 1, 4 or 8 a pixel) into a slot; clearOnly leaves it empty.
int FontGlyphToCache(const DFTFont& font, DFTGlyphCache& cache, int slot, uint32_t code, uint32_t second,
                     bool clearOnly, int bits, const uint8_t* bitmap, int width, int height, int pitch, int drawX,
                     int drawY, int advance);
