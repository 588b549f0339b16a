#pragma once
// Generates the sample data tree: every file the resource list asks for, at
// the sizes and cell splits the loaders cut, plus the text files.
#include <string>
#include <vector>

namespace tools {

struct SampleDataResult {
    int written = 0;
    // Files of the resource list this build cannot make yet (no writer for their kind).
    std::vector<std::string> skipped;
    std::vector<std::string> errors;
};

SampleDataResult makeSampleData(const std::string& root);

}  // namespace tools
