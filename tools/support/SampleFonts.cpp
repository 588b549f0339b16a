#include "SampleFonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "FontDataWriter.h"

namespace tools {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

void appendCode(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | c >> 6));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | c >> 12));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | c >> 18));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The non-ASCII characters of every source file under the folder.
void scanSources(const std::filesystem::path& folder, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h" && ext != ".lua" && ext != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) out.push_back(c);
    }
}

// Line height in pixels of each font file.
int sizeOf(std::string_view name) {
    struct Size {
        std::string_view name;
        int size;
    };
    static constexpr Size kSizes[] = {
        {"Rounded-MiniLore", 20},        {"Rounded-PageTitle", 48},       {"Rounded-Select", 32},
        {"Rounded-KeySelect", 28},       {"Rounded-TitleNews", 24},       {"Rounded-Lore", 24},
        {"Rounded-NormalLore", 22},      {"Rounded-Sb_Sound", 22},        {"Rounded-Sb_Bonus_Score", 28},
        {"Rounded-Sb_Bonus_Call_Value", 30}, {"Rounded-Sb_Bonus_Call", 36}, {"Rounded-SerifSystemMsg", 28},
        {"Rounded-SerifBattle", 28},     {"Rounded-Serif", 32},           {"erif-lore", 24},
        {"erif-title", 40},              {"iroha-bullet-title", 36},      {"Rounded-ToolBar", 18},
        {"Rounded-DebugLog", 20},
    };
    for (const Size& s : kSizes)
        if (name.rfind(s.name, 0) == 0) return s.size;
    return 24;
}

}  // namespace

std::string sampleCharacters(const std::string& extraText) {
    std::string s;
    for (uint32_t c = 0x20; c < 0x7F; ++c) appendCode(s, c);
    for (uint32_t c = 0x3000; c <= 0x30FF; ++c) appendCode(s, c);  // punctuation, hiragana, katakana
    for (uint32_t c = 0xFF01; c <= 0xFF5E; ++c) appendCode(s, c);  // full-width forms
    appendCode(s, 0x266A);                                         // the music note of the titles
#ifdef KW_SOURCE_DIR
    scanSources(std::filesystem::path(KW_SOURCE_DIR) / "Source", s);
    scanSources(std::filesystem::path(KW_SOURCE_DIR) / "tools", s);
#endif
    for (char c : extraText)
        if (static_cast<unsigned char>(c) >= 0x80) s.push_back(c);
    std::string unique;
    for (uint32_t c : codePointsOf(s))
        if (c >= 0x20) appendCode(unique, c);
    return unique;
}

bool writeSampleFont(const std::string& file, const std::string& fontPath, const std::string& characters,
                     std::string* error) {
    const std::string name = fontPath.substr(fontPath.rfind('/') + 1);
    FontDataSpec spec;
    if (!rasterizeFont(kFontFile, sizeOf(name), codePointsOf(characters), spec, error)) return false;
    spec.imageType = 1;
    const std::vector<uint8_t> bytes = buildFontData(spec);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace tools
