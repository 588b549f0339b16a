#pragma once
// The generated sample data tree, made once per build and shared by the tests.
#include <filesystem>

namespace restest {

// The folder holding resource/ (generated on first use).
const std::filesystem::path& sampleTree();
// Makes ./resource in the current folder point at the sample tree.
void linkSampleTree();
// Makes ./kw_58.dat in the current folder point at the tree packed as an archive.
void linkSampleArchive();

}  // namespace restest
