#include "SampleTree.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <cstdio>

#include "ArchiveWriter.h"
#include "Resource/ResourceManifest.h"
#include "SampleData.h"
#include "SampleText.h"

namespace restest {

namespace {

// A stamp of the file list and of the libraries that make the tree (the fonts
// take their characters from the game's sources), so a tree made by another
// build is not reused, while every test program of one build shares one tree.
std::string stamp() {
    std::error_code ec;
    std::string all;
    for (const char* library : {KW_TOOL_SUPPORT_FILE, KW_RESOURCE_FILE, KW_CORE_FILE})
        all += std::to_string(std::filesystem::last_write_time(library, ec).time_since_epoch().count()) + ";";
    for (const auto& r : res::listDataFiles())
        all += r.path + ":" + std::to_string(r.count * 1000 + r.across) + "x" + std::to_string(r.width * 1000 + r.height) + ";";
    for (const auto& [path, text] : tools::sampleTextFiles()) all += path + text;
    return std::to_string(std::hash<std::string>()(all));
}

// Holds an exclusive lock on a file while it lives: the test processes run in
// parallel, and one of them makes what the others then share.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace

const std::filesystem::path& sampleTree() {
    static const std::filesystem::path tree = [] {
        // Beside the test program, in the build tree.
        const std::filesystem::path base = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto dir = base / ("sampletree-" + stamp());
        FileLock lock(base / "sampletree.lock");
        if (!std::filesystem::exists(dir)) {
            // Build beside, then rename into place: an interrupted run leaves no half tree.
            const auto tmp = base / ("sampletree-tmp-" + std::to_string(::getpid()));
            std::filesystem::remove_all(tmp);
            tools::makeSampleData((tmp / "resource").string());
            std::error_code ec;
            std::filesystem::rename(tmp, dir, ec);
            if (ec) std::filesystem::remove_all(tmp);
            // Trees of earlier builds, and halves of interrupted runs, are of no more use.
            for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
                const std::string name = e.path().filename().string();
                if (name.rfind("sampletree-", 0) == 0 && e.path() != dir)
                    std::filesystem::remove_all(e.path(), ec);
            }
        }
        return dir;
    }();
    return tree;
}

void linkSampleTree() { std::filesystem::create_directory_symlink(sampleTree() / "resource", "resource"); }

namespace {
// Turns a linked folder into a real one whose entries link to the shared ones.
void makeReal(const std::filesystem::path& dir) {
    if (!std::filesystem::is_symlink(dir)) return;
    const auto target = std::filesystem::read_symlink(dir);
    std::filesystem::remove(dir);
    std::filesystem::create_directory(dir);
    for (const auto& e : std::filesystem::directory_iterator(target))
        std::filesystem::create_symlink(e.path(), dir / e.path().filename());
}

// The linked tree's path for `relative`, with real folders down to it and no file there yet,
// so that writing it leaves the shared sample tree alone.
std::filesystem::path freedPlace(const std::string& relative) {
    std::filesystem::path dir = "resource";
    makeReal(dir);
    const std::filesystem::path file(relative);
    for (const auto& part : file.parent_path()) {
        dir /= part;
        if (!std::filesystem::exists(dir)) std::filesystem::create_directory(dir);
        makeReal(dir);
    }
    std::filesystem::remove(dir / file.filename());
    return dir / file.filename();
}

}  // namespace

void linkSampleTree(const std::map<std::string, kwtest::Image>& replacedPictures) {
    linkSampleTree();
    for (const auto& [relative, picture] : replacedPictures) kwtest::writePng(freedPlace(relative), picture);
}

void replaceSampleFile(const std::string& relative, const std::string& bytes) {
    std::ofstream(freedPlace(relative), std::ios::binary) << bytes;
}

void linkSampleArchive() {
    static const std::filesystem::path archive = [] {
        const auto file = sampleTree() / "kw_58.dat";
        FileLock lock(sampleTree() / "kw_58.lock");
        if (!std::filesystem::exists(file)) {
            const auto tmp = sampleTree() / ("kw_58.dat.tmp-" + std::to_string(::getpid()));
            std::string error;
            if (!tools::packFolder((sampleTree() / "resource").string(), tmp.string(), {}, &error))
                std::fprintf(stderr, "cannot pack the sample archive: %s\n", error.c_str());
            std::error_code ec;
            std::filesystem::rename(tmp, file, ec);
            if (ec) std::filesystem::remove(tmp, ec);
        }
        return file;
    }();
    std::filesystem::create_symlink(archive, "kw_58.dat");
}

}  // namespace restest
