// Builds a font-data file from a TrueType/OpenType font for a set of characters.
//   kw_fontbuilder [--font F] [--size N] [--edge N] [--bits 1|4|8] [--ascii] [--kana]
//                  [--chars TEXT] [--chars-file FILE] <out.dft>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "FontDataWriter.h"

int main(int argc, char** argv) {
    // Defaults used when the matching options are absent: this font path, size 32, no edge, 4 bits
    // per pixel.
    std::string font = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    int size = 32, edge = 0, bits = 4;
    std::string chars;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--font" && hasValue) {
            font = argv[++i];
        } else if (arg == "--size" && hasValue) {
            size = std::atoi(argv[++i]);
        } else if (arg == "--edge" && hasValue) {
            edge = std::atoi(argv[++i]);
        } else if (arg == "--bits" && hasValue) {
            bits = std::atoi(argv[++i]);
        } else if (arg == "--ascii") {
            // Printable ASCII, 0x20 through 0x7E; the character options add up rather than replace
            // each other.
            for (char c = 0x20; c < 0x7F; ++c) chars.push_back(c);
        } else if (arg == "--kana") {
            // Each code point in this range needs three UTF-8 bytes and is encoded by hand: U+3042
            // becomes E3 81 82.
            for (uint32_t c = 0x3041; c <= 0x30FE; ++c) {  // hiragana and katakana
                chars.push_back(char(0xE0 | c >> 12));
                chars.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                chars.push_back(char(0x80 | (c & 0x3F)));
            }
        } else if (arg == "--chars" && hasValue) {
            chars += argv[++i];
        } else if (arg == "--chars-file" && hasValue) {
            std::ifstream in(argv[++i], std::ios::binary);
            // The whole file is appended as raw bytes, line breaks included.
            chars.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    // Exactly one output path, a positive size and a bit depth of 1, 4 or 8 are needed; edge is
    // not checked.
    if (argc - i != 1 || size <= 0 || (bits != 1 && bits != 4 && bits != 8)) {
        std::fprintf(stderr,
                     "usage: %s [--font F] [--size N] [--edge N] [--bits 1|4|8] [--ascii] [--kana] [--chars TEXT] "
                     "[--chars-file FILE] <out.dft>\n",
                     argv[0]);
        return 2;
    }
    std::string codes;
    // Line breaks are dropped so a characters file's line ends are not asked for as glyphs.
    for (char c : chars)
        if (c != '\n' && c != '\r') codes.push_back(c);
    tools::FontDataSpec spec;
    std::string error;
    if (!tools::rasterizeFont(font, size, tools::codePointsOf(codes), spec, &error)) {
        std::fprintf(stderr, "kw_fontbuilder: %s\n", error.c_str());
        return 1;
    }
    // Bit depth maps to image type: 1 to 0, 4 to 1, 8 to 2.
    spec.imageType = bits == 1 ? 0 : bits == 4 ? 1 : 2;
    spec.edgeHint = edge;
    const auto bytes = tools::buildFontData(spec);
    std::ofstream out(argv[i], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream failed and the write does nothing, so this one check covers
    // both open and write.
    if (!out) {
        std::fprintf(stderr, "kw_fontbuilder: cannot write %s\n", argv[i]);
        return 1;
    }
    return 0;
}
