// Writes the sample data tree into the folder given (normally <run>/resource).
#include <cstdio>

#include "SampleBudget.h"
#include "SampleData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_data <data root folder>\n");
        return 2;
    }
    const tools::SampleDataResult r = tools::makeSampleData(argv[1]);
    std::printf("%d files written to %s\n", r.written, argv[1]);
    // Skipped files are only counted; they do not make the run fail.
    if (!r.skipped.empty()) std::printf("%zu files not made yet (no writer for their kind)\n", r.skipped.size());
    std::fputs(tools::describeBudget(tools::measurePictures(argv[1])).c_str(), stdout);
    for (const auto& e : r.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    // Every error is printed first, and any error gives exit status 1.
    return r.errors.empty() ? 0 : 1;
}
