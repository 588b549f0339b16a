/*
 * Builds the sample .dft font files: a character list, then glyphs rasterised at a size taken from
 * the file name, then the encoded bytes written to disk. The list holds printable ASCII, every
 * Shift-JIS code with lead byte 0x81..0x98 that converts to UTF-8, and the non-ASCII bytes of
 * source files, decoded together. sampleFontCharacters keeps its list in a function-local static,
 * so the conversion and folder scan run at most once per process. writeSampleFont combines the
 * size lookup, the list and rasterizeFont.
 */
#include "SampleFonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FontDataWriter.h"
#include "Formats/Archive/DXAHost.h"

namespace tools {

namespace {

// The non-ASCII bytes of every source and script file under the folder.
void scanSources(const std::filesystem::path& folder, std::string& out) {
    // Errors go into ec instead of throwing, so a missing or unreadable folder adds nothing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h" && ext != ".lua" && ext != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        // Keeping only bytes at or above 0x80, in file order, leaves whole UTF-8 sequences intact
        // when the files are valid UTF-8, so codePointsOf can decode the joined text later.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) out.push_back(c);
    }
}

}  // namespace

const std::vector<uint32_t>& sampleFontCharacters() {
    static const std::vector<uint32_t> codes = [] {
        std::string text;
        for (char c = 0x20; c < 0x7F; ++c) text.push_back(c);
        // Shift-JIS rows 0x81..0x98: symbols, full-width forms, kana, Greek, Cyrillic, box lines, level-1 kanji.
        for (int lead = 0x81; lead <= 0x98; ++lead) {
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                // 0x7F is never a Shift-JIS trail byte.
                if (trail == 0x7F) continue;
                const std::string sjis{char(lead), char(trail)};
                std::string utf8;
                // Code page 932 is Shift-JIS and 65001 UTF-8. Codes that fail to convert are left
                // out silently.
                if (dxahost::convertText(sjis, 932, 65001, utf8)) text += utf8;
            }
        }
#ifdef KW_SOURCE_DIR
        // The game's own texts and the sample scripts and lists.
        scanSources(std::filesystem::path(KW_SOURCE_DIR) / "Source", text);
        scanSources(std::filesystem::path(KW_SOURCE_DIR) / "tools", text);
#endif
        // Duplicates are not removed here. Only control characters below 0x20 are dropped.
        std::vector<uint32_t> found;
        for (uint32_t c : codePointsOf(text))
            if (c >= 0x20) found.push_back(c);
        return found;
    }();
    return codes;
}

int sampleFontSize(const std::string& fileName) {
    struct Size {
        const char* part;
        int pixels;
    };
    static const Size sizes[] = {{"PageTitle", 48}, {"title", 44}, {"Title", 44}, {"Bonus_Call", 40},
                                 {"Select", 36},    {"MiniLore", 22}, {"ToolBar", 16}, {"DebugLog", 24},
                                 {"Lore", 28},      {"lore", 28},     {"Serif", 32},   {"Sound", 26}};
    // The first listed part found anywhere in the name wins, so order matters. "PageTitle" comes
    // before "title", and "MiniLore" before "Lore": "MiniLore.dft" gets 22, not 28. A name
    // matching nothing gets 32.
    for (const Size& s : sizes)
        if (fileName.find(s.part) != std::string::npos) return s.pixels;
    return 32;
}

bool writeSampleFont(const std::string& path, std::string* error) {
    FontDataSpec spec;
    const std::string name = std::filesystem::path(path).filename().string();
    // A rasterising failure returns before the disk is touched, with rasterizeFont's error text.
    if (!rasterizeFont(kSampleFontSource, sampleFontSize(name), sampleFontCharacters(), spec, error)) return false;
    spec.imageType = 1;
    const std::vector<uint8_t> bytes = buildFontData(spec);
    std::error_code ec;
    // A directory-creation error is ignored here. It shows up as the stream failure checked below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        if (error) *error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace tools
