/*
 * Checks a picture against a reference PNG, or rewrites the reference when KW_REMAKE_REFERENCES is
 * exactly "1". A reference that reads as empty fails. A different size, or too large a share of
 * differing pixels, also fails and keeps the actual picture as <stem>.actual.png under
 * KW_BINARY_DIR or the current folder.
 */
#include "ReferencePicture.h"

#include <cstdlib>

namespace kwtest {

::testing::AssertionResult matchesReference(const Image& actual, const std::string& relative, int channelTolerance,
                                            double allowedShare) {
    // KW_REFERENCE_DIR stands in for tests/ (the remake script's own check writes elsewhere).
    const char* root = std::getenv("KW_REFERENCE_DIR");
    const std::filesystem::path reference = (root ? std::filesystem::path(root) : sourceDir() / "tests") / relative;
    const char* remake = std::getenv("KW_REMAKE_REFERENCES");
    // Only the value "1" remakes; any other value, or none, compares.
    if (remake && std::string(remake) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        if (!writePng(reference, actual)) return ::testing::AssertionFailure() << "cannot write " << reference;
        return ::testing::AssertionSuccess() << "remade " << reference;
    }
    const Image expected = readPng(reference);
    // A reference that reads back with no pixels is reported as missing.
    if (expected.rgba.empty()) return ::testing::AssertionFailure() << "no reference picture " << reference;
    const ImageDifference d = compareImages(actual, expected, channelTolerance);
    // share is a fraction: 100 differing pixels of 1920 by 1080 give about 0.000048, which passes
    // an allowance of 0.01.
    if (d.sameSize && d.share <= allowedShare) return ::testing::AssertionSuccess();
    const std::filesystem::path kept =
        std::filesystem::path(std::getenv("KW_BINARY_DIR") ? std::getenv("KW_BINARY_DIR") : ".") /
        (reference.stem().string() + ".actual.png");
    writePng(kept, actual);
    if (!d.sameSize)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " against "
                                             << expected.width << "x" << expected.height << " of " << reference;
    // share is multiplied by 100 to print it as a percentage.
    return ::testing::AssertionFailure() << d.differing << " pixels (" << d.share * 100 << " %) differ by more than "
                                         << channelTolerance << " (largest " << d.largest << ") from " << reference
                                         << "; picture kept as " << kept;
}

}  // namespace kwtest
