#pragma once
// Font-data files of the sample data tree, rendered from IPA Gothic.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

inline constexpr const char* kSampleFontSource = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// ASCII, then the JIS X 0208 symbols, kana and first-level kanji, then every
// other character the game's sources and sample texts use.
const std::vector<uint32_t>& sampleFontCharacters();
// The pixel size a sample font gets from its file name (titles larger, tool bar smaller).
int sampleFontSize(const std::string& fileName);
// Writes `path` (a .dft file) rendered at the size its name asks for.
bool writeSampleFont(const std::string& path, std::string* error);

}  // namespace tools
