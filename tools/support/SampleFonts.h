#pragma once
// The font-data files of the sample data tree, built with FreeType from a
// Debian Japanese font for every character the game's texts use.
#include <string>

namespace tools {

// ASCII, kana, Japanese punctuation and full-width forms, and every other
// character found in the game's sources and in the extra text given.
std::string sampleCharacters(const std::string& extraText);

// Writes the font-data file of a font path of the resource list ("/image/Font/...").
bool writeSampleFont(const std::string& file, const std::string& fontPath, const std::string& characters,
                     std::string* error);

}  // namespace tools
