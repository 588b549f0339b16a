#pragma once
// A small data tree for the archive tests, as a list and on disk.
#include <random>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "TestSupport.h"

namespace archivetest {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Text, binary noise, an empty file, a name of 4 bytes, Japanese names and a
// large compressible file (over 2 KiB, for partial Huffman coding).
inline std::vector<tools::ArchiveFile> sampleTree() {
    std::mt19937 rng(11);
    Bytes noise(7000), big;
    for (auto& b : noise) b = uint8_t(rng());
    for (int i = 0; i < 3000; ++i) {
        const std::string line = "bullet " + std::to_string(i % 97) + " laser\n";
        big.insert(big.end(), line.begin(), line.end());
    }
    std::vector<tools::ArchiveFile> files = {
        {"json_data/item_list.json", bytesOf("{\"items\": [1, 2, 3]}\n")},
        {"image/gui/Title.png", noise},
        {"image/gui/a.png", bytesOf("gui a")},
        {"image/a.png", bytesOf("image a")},
        {"Script/boss.lua", big},
        {"empty.txt", {}},
        {"ABCD", bytesOf("four")},
        {"image/Font/\xe4\xb8\xb8\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf.dft", bytesOf("font")},
        {"empty_dir", {}, true},
    };
    for (auto& f : files) f.lastWriteTime = f.creationTime = 133000000000000000ull;
    return files;
}

inline void writeTree(const kwtest::ScratchDir& dir, const std::string& folder,
                      const std::vector<tools::ArchiveFile>& files) {
    for (const auto& f : files) {
        if (f.directory) {
            std::filesystem::create_directories(dir.path() / folder / f.path);
        } else {
            dir.write(folder + "/" + f.path, std::string(f.bytes.begin(), f.bytes.end()));
        }
    }
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace archivetest
