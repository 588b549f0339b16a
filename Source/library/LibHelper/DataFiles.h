#pragma once
// The directory layer: every data file of the game is read through here,
// from the archive when the data root is one, otherwise from the folder.
#include <cstdint>
#include <string>
#include <vector>

namespace LibHelper::datafiles {

// The largest file the game opens or reads whole.
inline constexpr uint64_t kMaxFileBytes = uint64_t(2) << 30;

// Sets the archive extension and tells whether `<baseName>.<extension>` exists
// as a regular file in the working directory (letter case ignored). An archive
// that is there but cannot be read is reported once, naming it and what is wrong.
bool setupArchive(const std::string& baseName, const std::string& extension);
// Whether the archive of the last set-up is there but cannot be read: every
// data file then fails, and the failures are summed up instead of reported one by one.
bool archiveBroken();
// What is wrong with that archive, naming it; empty when it is readable or absent.
const std::string& archiveProblem();

// Reads a whole data file given by its full path ("./resource/..." or "./kw_58/...").
// Safe on any thread. A file that cannot be read whole gives false and a log line.
bool read(const std::string& path, std::vector<uint8_t>& out);
bool exists(const std::string& path);

}  // namespace LibHelper::datafiles
