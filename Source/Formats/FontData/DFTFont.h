#pragma once
// Font-data files: a header with the font's name and metrics, one record per
// character, kerning pairs, and the glyph bitmaps (LZ-coded where it helps).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct DFTFontInfo {
    uint16_t weight;        // in hundreds
    uint16_t size;          // pixels; the line height
    uint16_t maxWidth;
    uint16_t verticalAdjust;
    uint8_t italic;
    uint8_t unused0;
    uint16_t cellSize;      // largest glyph height
    uint16_t charSet;
    uint16_t charCode;      // code page of drawn strings; 0xFFFF: the library's
    uint8_t unused1[4];
    uint32_t kerningCount;
    uint8_t unused2[40];
};

struct DFTCharEntry {
    uint32_t code;
    uint8_t lz;  // 1: the bitmap is an LZ stream
    uint8_t unused0;
    int16_t drawX;
    int16_t drawY;
    int16_t advance;
    uint16_t width;
    uint16_t height;
    uint32_t imageOffset;  // from the glyph area
    uint32_t pitch;        // bytes per bitmap row
    uint8_t unused1[8];
};

struct DFTKerningPair {
    uint32_t first;
    uint32_t second;
    int32_t amount;  // added to the first character's advance
    uint32_t unused;
};
#pragma pack(pop)
static_assert(sizeof(DFTFontInfo) == 64 && sizeof(DFTCharEntry) == 32 && sizeof(DFTKerningPair) == 16);

inline constexpr char kDFTMagic[4] = {'F', 'N', 'T', 'F'};
inline constexpr size_t kDFTFileHeaderSize = 24;
inline constexpr size_t kDFTNameOffset = 24;
inline constexpr size_t kDFTInfoOffset = 280;
inline constexpr size_t kDFTImageTypeOffset = 344;
inline constexpr size_t kDFTCharTableOffset = 412;
inline constexpr size_t kDFTVersion0Gap = 44;  // bytes 300..343 that version 0 lacks

// One loaded font's data.
struct DFTFont {
    std::vector<uint8_t> image;   // the whole file; glyphs are decoded from it on demand
    std::vector<uint8_t> header;  // the decoded header (file offsets)
    int version = 1;
    uint32_t glyphArea = 0;
    uint32_t glyphWorkSize = 0;
    DFTFontInfo info{};
    int imageType = 0;  // 0: 1 bit, 1: 4 bits, 2: 8 bits a pixel
    int typeFlags = 0;
    int edgeSize = 0;
    std::string name;  // UTF-8
    std::vector<DFTCharEntry> chars;
    std::vector<DFTKerningPair> kerning;
    std::vector<int32_t> direct;  // code below 0x10000 -> index in chars, -1 none
    std::vector<int32_t> high;    // indices of the codes from 0x10000 on, in table order
    std::vector<uint8_t> work;    // glyph work buffer
};

// Parses a file image. 0, or -1 (with a log line unless the magic or version is wrong).
int DFTParseFontData(DFTFont& font, const uint8_t* image, size_t size, int edgeSize);
// Reads a file through the directory layer and parses it; 0 or -1 with a log line.
int DFTReadFontFile(DFTFont& font, const std::string& path, int edgeSize);
// The record of a character, or null.
const DFTCharEntry* DFTFindChar(const DFTFont& font, uint32_t code);
