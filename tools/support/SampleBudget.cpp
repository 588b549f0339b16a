/*
 * Adds up the decoded cost of every PNG under a folder. measurePictures walks the tree and reads
 * each picture's size from its header. It counts that size in the total, in the fixed share when
 * the path starts with a kFixedPictures prefix, and in the picture's folder group. describeBudget
 * turns the result into a few lines of text.
 */
#include "SampleBudget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace tools {

namespace {

// Width and height from a PNG's header chunk; zero when it is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
    // A PNG begins with an 8-byte signature, then the IHDR chunk's length and type, so width and
    // height are the big-endian words at bytes 16 and 20.
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {0, 0};
    auto be = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

std::string groupOf(const std::filesystem::path& relative) {
    std::string group;
    int depth = 0;
    // Only the first three folders name the group: image/GUI/InGameMenu/PlayerInfomation/mira.png
    // falls in /image/GUI/InGameMenu, and a file at the root falls in the empty group.
    for (const auto& part : relative.parent_path()) {
        if (++depth > 3) break;
        group += "/" + part.string();
    }
    return group;
}

}  // namespace

PictureBudget measurePictures(const std::string& root) {
    PictureBudget b;
    std::map<std::string, uint64_t> groups;
    std::error_code ec;
    // Because an error code is passed, a missing root gives an empty walk and a zero budget
    // instead of an exception.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        const auto [w, h] = pngSize(e.path());
        // At four bytes a pixel, a 1920x1080 picture counts 8294400 bytes. A file that is not a
        // PNG counts zero bytes but still adds to the picture count.
        const uint64_t bytes = uint64_t(w) * h * 4;
        b.total += bytes;
        // The leading slash and forward slashes make the path comparable with the kFixedPictures
        // prefixes.
        const std::string path = "/" + std::filesystem::relative(e.path(), root, ec).generic_string();
        for (const FixedPictures& f : kFixedPictures)
            if (path.rfind(f.prefix, 0) == 0) {
                b.fixed += bytes;
                break;
            }
        ++b.pictures;
        groups[groupOf(std::filesystem::relative(e.path(), root, ec))] += bytes;
    }
    b.groups.assign(groups.begin(), groups.end());
    // The map leaves groups in name order, and the stable sort keeps that order among equal sizes.
    std::stable_sort(b.groups.begin(), b.groups.end(), [](const auto& a, const auto& c) { return a.second > c.second; });
    return b;
}

std::string describeBudget(const PictureBudget& b, size_t groups) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%.1f MB of decoded pictures in %d files: %.1f MB whose size the game fixes, %.1f MB others "
                  "(budget %.0f MB); largest groups:\n",
                  double(b.total) / 1e6, b.pictures, double(b.fixed) / 1e6, double(b.total - b.fixed) / 1e6,
                  double(kPictureBudget) / 1e6);
    std::string out = line;
    // At most `groups` lines follow, largest first; names that overflow the 256-byte line are cut
    // short.
    for (size_t i = 0; i < std::min(groups, b.groups.size()); ++i) {
        std::snprintf(line, sizeof line, "  %7.1f MB  %s\n", double(b.groups[i].second) / 1e6, b.groups[i].first.c_str());
        out += line;
    }
    return out;
}

}  // namespace tools
