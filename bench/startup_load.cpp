// Times the start-up loading of every resource (from the request of the 24
// start-up resources to the end of the loading phase) from the data folder
// and from the archive; prints the medians and their ratio.
//   bench_startup_load [runs]   (needs a display; run under xvfb-run)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ArchiveWriter.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "SampleData.h"
#include "library/LibHelper/LibHelper.h"

namespace {

double loadOnce() {
    app::Application app;
    if (app.init() == -1) {
        std::fprintf(stderr, "the library did not start\n");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    app.beginStartupLoading();
    while (app.getResourceLoader()->isStartupLoading()) app.step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    app.end();
    return seconds;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& times, size_t failed) {
    std::printf("%-8s median %.3f s over %zu runs (min %.3f, max %.3f), %zu failed loads\n", what, median(times),
                times.size(), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), failed);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto work = std::filesystem::temp_directory_path() / "kw_bench_startup_load";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
    const auto made = tools::makeSampleData("resource");
    std::printf("sample tree: %d files\n", made.written);

    std::string error;
    if (!tools::packFolder("resource", "kw_58.packed", {}, &error)) {
        std::fprintf(stderr, "cannot pack the archive: %s\n", error.c_str());
        return 1;
    }
    // The two modes take turns, so neither has the warmer caches.
    std::vector<double> folder, archive;
    size_t folderFailed = 0, archiveFailed = 0;
    loadOnce();  // a first run warms the file cache for both
    for (int i = 0; i < runs; ++i) {
        res::files::clearFailedLoads();
        folder.push_back(loadOnce());
        folderFailed += res::files::failedLoads().size();
        std::filesystem::rename("kw_58.packed", "kw_58.dat");
        res::files::clearFailedLoads();
        archive.push_back(loadOnce());
        archiveFailed += res::files::failedLoads().size();
        std::filesystem::rename("kw_58.dat", "kw_58.packed");
    }
    report("folder", folder, folderFailed);
    report("archive", archive, archiveFailed);
    std::printf("archive / folder = %.2f\n", median(archive) / median(folder));
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
