/*
 * Builds the sample resource tree once per process in a folder named by a hash of the data-file
 * list and the sample texts, and links it into the working folder as "resource". The folder lives
 * under KW_BINARY_DIR/testwork, or the system temp folder when that variable is unset; a tree with
 * the same stamp is reused.
 */
#include "SampleTree.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Resource/ResourceManifest.h"
#include "SampleData.h"
#include "SampleText.h"

namespace restest {

namespace {

// A stamp of the file list, so a tree made for another list is not reused.
std::string stamp() {
    std::string all;
    for (const auto& r : res::listDataFiles())
        all += r.path + ":" + std::to_string(r.count * 1000 + r.across) + "x" + std::to_string(r.width * 1000 + r.height) + ";";
    for (const auto& [path, text] : tools::sampleTextFiles()) all += path + text;
    return std::to_string(std::hash<std::string>()(all));
}

}  // namespace

const std::filesystem::path& sampleTree() {
    static const std::filesystem::path tree = [] {
        const char* bin = std::getenv("KW_BINARY_DIR");
        const std::filesystem::path base = bin ? std::filesystem::path(bin) / "testwork" : std::filesystem::temp_directory_path();
        const auto dir = base / ("sampletree-" + stamp());
        // The lambda runs once per process, and it builds only when no tree with this stamp exists
        // yet.
        if (!std::filesystem::exists(dir)) {
            // Tests run in parallel: build beside, then rename into place.
            const auto tmp = base / ("sampletree-tmp-" + std::to_string(::getpid()));
            std::filesystem::remove_all(tmp);
            tools::makeSampleData((tmp / "resource").string());
            std::error_code ec;
            std::filesystem::rename(tmp, dir, ec);
            // When the rename fails, only the temporary copy is removed, and dir is returned
            // whatever it holds.
            if (ec) std::filesystem::remove_all(tmp);
        }
        return dir;
    }();
    return tree;
}

// The throwing overload raises an error if "resource" already exists in the working folder.
void linkSampleTree() { std::filesystem::create_directory_symlink(sampleTree() / "resource", "resource"); }

}  // namespace restest
