#pragma once
// Writes font-data files the game's font reader loads.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct FontGlyph {
    uint32_t code = 0;
    int drawX = 0, drawY = 0, advance = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // width x height, 0..255
};

struct FontKerning {
    uint32_t first = 0, second = 0;
    int amount = 0;
};

struct FontDataSpec {
    std::string name;  // UTF-8
    int size = 0;      // line height in pixels
    int weight = 4;    // hundreds
    int imageType = 1; // 0: 1 bit, 1: 4 bits, 2: 8 bits a pixel
    int version = 1;   // 0 has no kerning
    bool lzGlyphs = true;  // code a glyph's bitmap when that makes it smaller
    int edgeHint = 0;      // the edge size the font is meant for (kept, not read)
    std::vector<FontGlyph> glyphs;
    std::vector<FontKerning> kerning;
};

std::vector<uint8_t> buildFontData(const FontDataSpec& spec);

// Renders glyphs of a TrueType/OpenType font with FreeType at a pixel size.
// Codes the font lacks are left out. False (with a message) when the font cannot be read.
bool rasterizeFont(const std::string& fontPath, int pixelSize, const std::vector<uint32_t>& codes,
                   FontDataSpec& out, std::string* error);

// The code points of a UTF-8 text, each once, in first-seen order.
std::vector<uint32_t> codePointsOf(const std::string& utf8);

}  // namespace tools
