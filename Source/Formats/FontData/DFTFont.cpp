/*
 * Loads a font-data file image into a DFTFont. It checks the 24-byte file header, LZ-decodes the
 * packed header that follows, and copies out the info block, the character table and the kerning
 * table. It then builds the code-to-record lookups that DFTFindChar uses. DFTReadFontFile reads
 * the whole file through the directory layer and hands its buffer to the shared parser, which
 * moves that buffer into the font; DFTParseFontData makes a copy instead. After the magic and
 * version checks, every failure logs a line and leaves the font at its default state.
 */
#include "Formats/FontData/DFTFont.h"

#include <cstring>
#include <new>
#include <utility>

#include "Common/Log.h"
#include "Formats/Archive/DXADir.h"
#include "Formats/Archive/DXALz.h"

namespace {

constexpr uint64_t kLzMaxRatio = 2732;  // bytes one LZ stream byte can stand for

// True when the range [offset, offset + length) lies inside size bytes. Testing offset first lets
// length be compared with size - offset, so the check cannot wrap; fits(10, 5, 15) holds and
// fits(10, 6, 15) does not.
bool fits(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

// Reads little-endian UTF-16 and stops at the first zero unit. A high surrogate followed by a low
// one becomes a single code point, so D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
// written as four bytes. An unpaired surrogate is written as three bytes.
std::string utf16ToUtf8(const uint8_t* p, size_t units) {
    std::string out;
    for (size_t i = 0; i < units; ++i) {
        uint32_t c = p[2 * i] | p[2 * i + 1] << 8;
        if (c == 0) break;
        // The i + 1 < units test keeps the read of the low surrogate inside the buffer.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
            const uint32_t low = p[2 * i + 2] | p[2 * i + 3] << 8;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | c >> 6));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | c >> 12));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | c >> 18));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Resetting the font drops any vectors already filled. Returning -1 lets each caller write return
// reject(...).
int reject(DFTFont& font, const char* why) {
    kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data Error : %s", why);
    font = DFTFont{};
    return -1;
}

// Parses a file image; with `owned` (the vector holding the image), the font keeps that
// vector instead of a copy.
int parse(DFTFont& font, const uint8_t* image, size_t size, int edgeSize, std::vector<uint8_t>* owned) {
    font = DFTFont{};
    if (!image || size < kDFTFileHeaderSize || std::memcmp(image, kDFTMagic, 4) != 0) return -1;
    uint16_t version;
    uint32_t charCount;
    std::memcpy(&version, image + 4, 2);
    if (version > 1) return -1;
    std::memcpy(&font.glyphArea, image + 8, 4);
    std::memcpy(&font.glyphWorkSize, image + 12, 4);
    std::memcpy(&charCount, image + 16, 4);
    font.version = version;

    // This call only measures the decoded header size. A negative result means the stream cannot
    // be read.
    const int32_t decoded = DXALzDecode(image + kDFTFileHeaderSize, size - kDFTFileHeaderSize);
    if (decoded < 0) return reject(font, "bad header stream");
    // Bounds the claimed size by the file size before anything is allocated from it.
    if (uint64_t(decoded) > uint64_t(size) * kLzMaxRatio) return reject(font, "header stream size");
    // The 24 raw header bytes, plus the decoded bytes, plus 44 spare bytes for version 0 so its
    // layout can be widened. Version 0 with 400 decoded bytes gives 24 + 400 + 44 = 468.
    const size_t headerSize = kDFTFileHeaderSize + size_t(decoded) + (version == 0 ? kDFTVersion0Gap : 0);
    // The fixed fields read below (name, info at 280, image type at 344) all lie before the
    // character table at 412.
    if (headerSize < kDFTCharTableOffset) return reject(font, "header too short");
    if (font.glyphArea > size) return reject(font, "glyph area outside the file");
    if (uint64_t(font.glyphWorkSize) > uint64_t(size) * kLzMaxRatio) return reject(font, "glyph work size");
    // Any allocation below that throws bad_alloc turns into a logged rejection.
    try {
        if (owned)
            font.image = std::move(*owned);  // the same buffer: `image` still points into it
        else
            font.image.assign(image, image + size);
        // Copying the raw file header first makes header offsets equal file offsets, so the name
        // sits at 24 and the info block at 280.
        font.header.assign(headerSize, 0);
        std::memcpy(font.header.data(), image, kDFTFileHeaderSize);
        // If the second pass writes a different count from the first, the stream is inconsistent.
        if (DXALzDecode(image + kDFTFileHeaderSize, size - kDFTFileHeaderSize, font.header.data() + kDFTFileHeaderSize,
                        size_t(decoded)) != decoded)
            return reject(font, "bad header stream");
        if (version == 0) {
            // Version 0 lacks bytes 300..343: move the rest up and leave zeros there.
            uint8_t* h = font.header.data();
            // memmove, because the two ranges overlap. With headerSize 468, bytes 300..423 move to
            // 344..467.
            std::memmove(h + 344, h + 300, headerSize - 344);
            std::memset(h + 300, 0, kDFTVersion0Gap);
        }
        const uint8_t* h = font.header.data();
        std::memcpy(&font.info, h + kDFTInfoOffset, sizeof font.info);
        font.imageType = h[kDFTImageTypeOffset];
        if (font.imageType > 2) return reject(font, "unknown image type");
        // The 64-bit product keeps charCount times 32 from wrapping before the range test.
        if (!fits(kDFTCharTableOffset, uint64_t(charCount) * sizeof(DFTCharEntry), headerSize))
            return reject(font, "character table outside the header");
        const size_t kerningAt = kDFTCharTableOffset + size_t(charCount) * sizeof(DFTCharEntry);
        const uint32_t kerningCount = font.info.kerningCount;
        // The kerning pairs follow the character table directly.
        if (kerningCount > 0 && !fits(kerningAt, uint64_t(kerningCount) * sizeof(DFTKerningPair), headerSize))
            return reject(font, "kerning table outside the header");

        font.chars.resize(charCount);
        if (charCount) std::memcpy(font.chars.data(), h + kDFTCharTableOffset, size_t(charCount) * sizeof(DFTCharEntry));
        font.kerning.resize(kerningCount);
        if (kerningCount) std::memcpy(font.kerning.data(), h + kerningAt, size_t(kerningCount) * sizeof(DFTKerningPair));
        // direct has 65536 entries. When a code appears twice, the later record wins. Codes at or
        // above 0x10000 go to high and are searched in order, so there the first record wins.
        font.direct.assign(0x10000, -1);
        for (uint32_t i = 0; i < charCount; ++i) {
            const uint32_t code = font.chars[i].code;
            if (code < 0x10000) {
                font.direct[code] = int32_t(i);
            } else {
                font.high.push_back(int32_t(i));
            }
        }
        font.work.resize(font.glyphWorkSize);
    } catch (const std::bad_alloc&) {
        return reject(font, "Memory Alloc Error");
    }
    // Bit 0 marks a requested edge; image type 1 adds 0x12 and type 2 adds 0x22. Edge 2 with type
    // 1 gives 0x13.
    font.typeFlags = (edgeSize > 0 ? 1 : 0) | (font.imageType == 1 ? 0x12 : font.imageType == 2 ? 0x22 : 0);
    font.edgeSize = edgeSize > 0 ? edgeSize : 0;
    // 128 UTF-16 units are bytes 24..279, which end just before the info block. The header is at
    // least 412 bytes, so this read stays inside it.
    font.name = utf16ToUtf8(font.header.data() + kDFTNameOffset, 128);
    return 0;
}

}  // namespace

int DFTParseFontData(DFTFont& font, const uint8_t* image, size_t size, int edgeSize) {
    return parse(font, image, size, edgeSize, nullptr);
}

// Seeks to origin 2 and takes the position as the file size, then returns to origin 0 to read.
int DFTReadFontFile(DFTFont& font, const std::string& path, int edgeSize) {
    const uint32_t handle = DXADirOpenFile(path);
    if (!handle) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data File Open Error : %s", path.c_str());
        return -1;
    }
    DXADirSeek(handle, 0, 2);
    const int64_t size = DXADirTell(handle);
    DXADirSeek(handle, 0, 0);
    std::vector<uint8_t> image;
    try {
        image.resize(size_t(size > 0 ? size : 0));
    } catch (const std::bad_alloc&) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data File Load : Memory Alloc Error : %s",
                      path.c_str());
        DXADirCloseFile(handle);
        return -1;
    }
    // An empty file skips the read. The parser then rejects it because it is shorter than 24
    // bytes.
    const int64_t got = image.empty() ? 0 : DXADirRead(image.data(), 1, image.size(), handle);
    DXADirCloseFile(handle);
    if (got != int64_t(image.size())) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::FontData, "Font Data File Load : Read Error : %s",
                      path.c_str());
        return -1;
    }
    // Passing &image lets parse move this vector into the font. The moved vector keeps its heap
    // buffer, so the data pointer given here stays valid.
    return parse(font, image.data(), image.size(), edgeSize, &image);
}

// Codes below 0x10000 take a single table lookup; higher codes scan high. A default font has an
// empty direct table, so it finds nothing.
const DFTCharEntry* DFTFindChar(const DFTFont& font, uint32_t code) {
    if (code < 0x10000) {
        if (font.direct.empty() || font.direct[code] < 0) return nullptr;
        return &font.chars[size_t(font.direct[code])];
    }
    for (int32_t i : font.high)
        if (font.chars[size_t(i)].code == code) return &font.chars[size_t(i)];
    return nullptr;
}
