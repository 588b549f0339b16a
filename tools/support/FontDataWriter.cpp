/*
 * Produces the game's font data files. rasterizeFont renders chosen code points through FreeType
 * into a FontDataSpec of coverage bitmaps and kerning pairs, and buildFontData serialises such a
 * spec. Each glyph is packed to the spec's pixel format, optionally LZ-coded and appended to a
 * glyph area, while its record, the font info, the UTF-16 name and the kerning pairs go into a
 * header laid out at file offsets. That header past the fixed file header is LZ-coded as one
 * stream, and the uncoded glyph area follows it. codePointsOf turns a UTF-8 string into the
 * distinct code points to render.
 */
#include "FontDataWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <set>

#include "Formats/FontData/DFTFont.h"
#include "LzEncoder.h"

namespace tools {

namespace {

// Overwrites bytes at a given offset; the vector must already be large enough.
template <typename T>
void put(std::vector<uint8_t>& out, size_t at, T value) {
    std::memcpy(out.data() + at, &value, sizeof value);
}

// One glyph's rows in the image type's pixel format.
std::vector<uint8_t> packBitmap(const FontGlyph& g, int imageType, uint32_t& pitch) {
    const int w = g.width;
    // Image type 0 packs 1 bit per pixel, type 1 packs 4 bits, any other type 1 byte; a 10-pixel
    // row takes 2, 5 or 10 bytes.
    pitch = uint32_t(imageType == 0 ? (w + 7) / 8 : imageType == 1 ? (w + 1) / 2 : w);
    std::vector<uint8_t> rows(size_t(pitch) * size_t(g.height), 0);
    for (int y = 0; y < g.height; ++y) {
        uint8_t* row = rows.data() + size_t(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const unsigned v = g.coverage[size_t(y) * size_t(w) + size_t(x)];
            if (imageType == 0) {
                // Coverage of 128 or more sets the bit, with the leftmost pixel in the high bit.
                if (v >= 128) row[x / 8] |= uint8_t(0x80 >> (x % 8));
            } else if (imageType == 1) {
                // Rounds 0..255 coverage to 0..15, e.g. 128 gives (1920+127)/255 = 8; even x goes
                // in the high nibble.
                const unsigned n = (v * 15 + 127) / 255;
                row[x / 2] |= uint8_t(x % 2 ? n : n << 4);
            } else {
                row[x] = uint8_t(v);
            }
        }
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> buildFontData(const FontDataSpec& spec) {
    std::vector<FontGlyph> glyphs = spec.glyphs;
    // Records are written in code order; the stable sort keeps duplicate codes in their given
    // order.
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const FontGlyph& a, const FontGlyph& b) { return a.code < b.code; });

    // Glyph area and character records.
    std::vector<uint8_t> area;
    std::vector<DFTCharEntry> entries;
    uint32_t workSize = 0;
    int maxWidth = 0, cell = 0;
    for (const FontGlyph& g : glyphs) {
        DFTCharEntry e{};
        e.code = g.code;
        e.drawX = int16_t(g.drawX);
        e.drawY = int16_t(g.drawY);
        e.advance = int16_t(g.advance);
        e.width = uint16_t(g.width);
        e.height = uint16_t(g.height);
        std::vector<uint8_t> rows = packBitmap(g, spec.imageType, e.pitch);
        // The glyph's offset is relative to the start of the glyph area, which follows the coded
        // header.
        e.imageOffset = uint32_t(area.size());
        if (spec.lzGlyphs && !rows.empty()) {
            std::vector<uint8_t> lz = lzEncode(rows);
            // LZ is kept only when smaller, and workSize tracks the largest uncoded row block
            // among LZ-coded glyphs.
            if (lz.size() < rows.size()) {
                e.lz = 1;
                workSize = std::max(workSize, uint32_t(rows.size()));
                rows = std::move(lz);
            }
        }
        area.insert(area.end(), rows.begin(), rows.end());
        entries.push_back(e);
        maxWidth = std::max(maxWidth, std::max(g.width, g.advance));
        cell = std::max(cell, g.height);
    }

    // Version 0 stores no kerning pairs at all; the pairs are sorted by first code only.
    std::vector<FontKerning> kerning = spec.version == 0 ? std::vector<FontKerning>{} : spec.kerning;
    std::stable_sort(kerning.begin(), kerning.end(), [](const FontKerning& a, const FontKerning& b) { return a.first < b.first; });

    // The decoded header, at file offsets (version 1 layout).
    std::vector<uint8_t> header(kDFTCharTableOffset + entries.size() * sizeof(DFTCharEntry) +
                                    kerning.size() * sizeof(DFTKerningPair),
                                0);
    std::u16string name;
    // Decodes UTF-8 into at most 127 UTF-16 units; code points above 0xFFFF are dropped. Example:
    // bytes C3 A9 give n = 2, v = 0x03, then 0x03<<6 | 0x29 = 0xE9.
    for (size_t i = 0; i < spec.name.size() && name.size() < 127;) {
        const unsigned char c = uint8_t(spec.name[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < spec.name.size(); ++k) v = v << 6 | (uint8_t(spec.name[i + k]) & 0x3F);
        i += size_t(n);
        if (v < 0x10000) name.push_back(char16_t(v));
    }
    std::memcpy(header.data() + kDFTNameOffset, name.data(), name.size() * 2);
    DFTFontInfo info{};
    info.weight = uint16_t(spec.weight);
    info.size = uint16_t(spec.size);
    info.maxWidth = uint16_t(maxWidth);
    // The cell size is at least the requested size even when every glyph is shorter.
    info.cellSize = uint16_t(std::max(cell, spec.size));
    info.charSet = 128;
    info.charCode = 0xFFFF;
    info.unused0 = uint8_t(spec.edgeHint);
    info.kerningCount = uint32_t(kerning.size());
    put(header, kDFTInfoOffset, info);
    header[kDFTImageTypeOffset] = uint8_t(spec.imageType);
    size_t at = kDFTCharTableOffset;
    for (const DFTCharEntry& e : entries) {
        put(header, at, e);
        at += sizeof e;
    }
    for (const FontKerning& k : kerning) {
        put(header, at, DFTKerningPair{k.first, k.second, k.amount, 0});
        at += sizeof(DFTKerningPair);
    }
    // Version 0 has no bytes 300..343.
    if (spec.version == 0) header.erase(header.begin() + 300, header.begin() + 344);

    std::vector<uint8_t> out(kDFTFileHeaderSize, 0);
    std::memcpy(out.data(), kDFTMagic, 4);
    // The fixed file header holds version at 4, glyph area start at 8, workSize at 12, the glyph
    // count at 16 and the count of codes at or above 0x10000 at 20.
    put(out, 4, uint16_t(spec.version));
    put(out, 12, workSize);
    put(out, 16, uint32_t(entries.size()));
    put(out, 20, uint32_t(std::count_if(entries.begin(), entries.end(), [](const DFTCharEntry& e) { return e.code >= 0x10000; })));
    // Only the bytes after the fixed file header are LZ-coded, since the header area was laid out
    // at file offsets from 0.
    const std::vector<uint8_t> stream = lzEncode(header.data() + kDFTFileHeaderSize, header.size() - kDFTFileHeaderSize);
    out.insert(out.end(), stream.begin(), stream.end());
    // Written after the stream is appended, so offset 8 holds where the glyph area begins.
    put(out, 8, uint32_t(out.size()));
    out.insert(out.end(), area.begin(), area.end());
    return out;
}

bool rasterizeFont(const std::string& fontPath, int pixelSize, const std::vector<uint32_t>& codes, FontDataSpec& out,
                   std::string* error) {
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        if (error) *error = "FreeType cannot start";
        return false;
    }
    FT_Face face;
    // If the face cannot be loaded or sized, the library is freed and the call fails.
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize))) {
        if (error) *error = fontPath + ": cannot load the font";
        FT_Done_FreeType(library);
        return false;
    }
    out.name = std::string(face->family_name ? face->family_name : "font");
    out.size = pixelSize;
    // The baseline sits at the ascent scaled into one line of the pixel size.
    const long ascender = face->size->metrics.ascender, descender = -face->size->metrics.descender;
    // Ascent is scaled to the pixel size with rounding: ascender 800, descender 200, size 20 gives
    // (16000 + 500) / 1000 = 16.
    const int baseline = int((ascender * pixelSize + (ascender + descender) / 2) / std::max(1L, ascender + descender));
    for (uint32_t code : codes) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Codes the font lacks, or whose glyph fails to render, are skipped without error, so out
        // may hold fewer glyphs than codes.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) continue;
        // Hinting can round a thin stroke (the underscore at small sizes) away entirely:
        // such a glyph is drawn again unhinted, and as one-pixel lines when even that is empty.
        if (face->glyph->outline.n_points > 0 && (face->glyph->bitmap.rows == 0 || face->glyph->bitmap.width == 0)) {
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) continue;
            if (face->glyph->bitmap.rows == 0 || face->glyph->bitmap.width == 0)
                if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& b = slot->bitmap;
        FontGlyph g;
        g.code = code;
        g.width = int(b.width);
        g.height = int(b.rows);
        g.drawX = slot->bitmap_left;
        g.drawY = baseline - slot->bitmap_top;
        // The advance is in 26.6 fixed point, rounded to whole pixels by adding half a pixel
        // before the shift.
        g.advance = int((slot->advance.x + 32) >> 6);
        g.coverage.resize(size_t(g.width) * size_t(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[size_t(y) * size_t(g.width) + size_t(x)] =
                    b.pixel_mode == FT_PIXEL_MODE_MONO
                        ? uint8_t((b.buffer[y * b.pitch + x / 8] >> (7 - x % 8)) & 1 ? 255 : 0)
                        : b.buffer[y * b.pitch + x];
        out.glyphs.push_back(std::move(g));
    }
    if (FT_HAS_KERNING(face)) {
        // Every ordered pair of requested codes is queried, and only nonzero kerning is kept,
        // floored to whole pixels.
        for (uint32_t a : codes) {
            for (uint32_t c : codes) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, c), FT_KERNING_DEFAULT, &k))
                    continue;
                if (k.x) out.kerning.push_back({a, c, int(k.x >> 6)});
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

// Uses the same lead-byte rules as the name decoder; each code point is kept once, in first-seen
// order.
std::vector<uint32_t> codePointsOf(const std::string& s) {
    std::vector<uint32_t> out;
    std::set<uint32_t> seen;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = uint8_t(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) v = v << 6 | (uint8_t(s[i + size_t(k)]) & 0x3F);
        i += size_t(n);
        if (seen.insert(v).second) out.push_back(v);
    }
    return out;
}

}  // namespace tools
