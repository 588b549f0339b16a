// Reading every file of a data tree through the directory layer, from the
// archive against from the folder.
//   bench_archive_vs_folder [folder]   (default: a generated tree of ~600 files)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ArchiveWriter.h"
#include "BenchInputs.h"
#include "Formats/Archive/DXADir.h"
#include "library/LibHelper/DataFiles.h"

namespace fs = std::filesystem;

namespace {

void writeTree(const fs::path& root) {
    std::mt19937 rng(3);
    const char* folders[] = {"image/GUI", "image/Character", "image/Font", "json_data", "Script/Boss", "Script/Event",
                             "model", "sound/se"};
    for (int i = 0; i < 600; ++i) {
        const std::string folder = folders[i % 8];
        const size_t size = 512 + rng() % (i % 8 == 6 ? 400000 : 60000);
        const benchinputs::Bytes b = i % 8 < 3 || i % 8 == 7 ? benchinputs::imageData(size)
                                     : i % 8 == 6         ? benchinputs::modelData(size)
                                                          : benchinputs::scriptText(size);
        fs::create_directories(root / folder);
        std::ofstream(root / folder / ("file" + std::to_string(i) + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path work = fs::temp_directory_path() / "kw_bench_archive";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::path tree = work / "kw_58";
    if (argc > 1) {
        fs::copy(argv[1], tree, fs::copy_options::recursive);
    } else {
        writeTree(tree);
    }
    std::vector<std::string> files;
    uint64_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(tree)) {
        if (!e.is_regular_file()) continue;
        files.push_back(fs::relative(e.path(), tree).generic_string());
        bytes += e.file_size();
    }
    fs::current_path(work);
    fs::create_directories("plain");
    fs::rename(tree, "plain/kw_58");

    DXASetArchiveExtension("dat");
    // One pass over every file through the directory layer, in seconds.
    auto readAll = [&](const std::string& root) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<uint8_t> out;
        for (const auto& f : files)
            if (!LibHelper::datafiles::read(root + f, out)) std::printf("missing %s\n", f.c_str());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    // The game's archive (LZ where it helps, scrambled), and one without coding. The
    // folder and the archive take turns, each going first in every other round, so
    // neither has the warmer caches; the best of five rounds counts for each.
    std::printf("%zu files, %.1f MB\n", files.size(), double(bytes) / 1e6);
    for (bool lz : {true, false}) {
        tools::ArchiveOptions options;
        options.lz = lz;
        std::string error;
        DXADirCloseUnused();
        if (!tools::packFolder("plain/kw_58", "kw_58.dat", options, &error)) {
            std::printf("cannot pack: %s\n", error.c_str());
            return 1;
        }
        double tFolder = 1e9, tArchive = 1e9;
        for (int r = 0; r < 10; ++r) {
            if ((r / 2 + r) % 2 == 0)
                tFolder = std::min(tFolder, readAll("./plain/kw_58/"));
            else
                tArchive = std::min(tArchive, readAll("./kw_58/"));
        }
        std::printf("%s archive (%.1f MB): %.1f ms (%.0f MB/s); folder %.1f ms (%.0f MB/s); archive/folder time ratio %.2f\n",
                    lz ? "LZ-coded" : "uncoded", double(fs::file_size("kw_58.dat")) / 1e6, tArchive * 1e3,
                    double(bytes) / 1e6 / tArchive, tFolder * 1e3, double(bytes) / 1e6 / tFolder, tArchive / tFolder);
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    return 0;
}
