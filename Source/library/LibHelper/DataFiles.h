#pragma once
// The directory layer: every data file of the game is read through here,
// from the archive when the data root is one, otherwise from the folder.
#include <cstdint>
#include <string>
#include <vector>

namespace LibHelper::datafiles {

// Reads a whole data file given by its full path ("./resource/..." or "./kw_58/...").
bool read(const std::string& path, std::vector<uint8_t>& out);
bool exists(const std::string& path);

}  // namespace LibHelper::datafiles
