#pragma once
// The generated sample data tree, made once per build and shared by the tests.
#include <filesystem>
#include <map>
#include <string>

#include "TestSupport.h"

namespace restest {

// The folder holding resource/ (generated on first use).
const std::filesystem::path& sampleTree();
// Makes ./resource in the current folder point at the sample tree.
void linkSampleTree();
// The same, with some pictures replaced: keys are paths under resource/
// ("image/GUI/ScoreBoard/Bom/gage.png"). Only the folders on the way to a
// replaced file are real; everything else links into the shared tree.
void linkSampleTree(const std::map<std::string, kwtest::Image>& replacedPictures);
// After linkSampleTree: puts a file of its own at a path under resource/ ("Script/a.lua"),
// the folders on the way made real as above.
void replaceSampleFile(const std::string& relative, const std::string& bytes);
// Makes ./kw_58.dat in the current folder point at the tree packed as an archive.
void linkSampleArchive();

}  // namespace restest
