/*
 * Tests the directory layer that serves paths with a component naming an archive, such as
 * ./kw_58/... for kw_58.dat, from inside that archive and otherwise from the plain folder,
 * together with LibHelper::datafiles calls that read the same paths. The fixture sets the archive
 * extension to dat and writes the sample tree as kw_58.dat in SetUp, and TearDown calls
 * DXADirCloseUnused so archives held open between files are released after each test.
 * DXADirOpenFile returns an integer handle, 0 on failure, and each call given a closed or unknown
 * handle returns -1.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "ArchiveFixture.h"
#include "Common/Log.h"
#include "Formats/Archive/DXADir.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using namespace archivetest;

// A failed read returns the bytes of "<unreadable>", which tests compare against directly where a
// path must not resolve.
Bytes readPath(const std::string& path) {
    Bytes out;
    if (!LibHelper::datafiles::read(path, out)) return bytesOf("<unreadable>");
    return out;
}

class DirectoryLayer : public ::testing::Test {
protected:
    void SetUp() override {
        DXASetArchiveExtension("dat");
        files_ = sampleTree();
        writeFile("kw_58.dat", tools::buildArchive(files_, {}));
    }
    void TearDown() override { DXADirCloseUnused(); }

    kwtest::ScratchDir dir_;
    std::vector<tools::ArchiveFile> files_;
};

TEST_F(DirectoryLayer, PathsUnderTheArchiveNameReadFromTheArchive) {
    const uint32_t h = DXADirOpenFile("./kw_58/json_data/item_list.json");
    ASSERT_NE(h, 0u);
    // Handles from an archive carry all four top bits set.
    EXPECT_EQ(h & 0xF0000000u, 0xF0000000u);
    EXPECT_EQ(DXADirIsInArchive(h), 1);
    char buf[64] = {};
    EXPECT_EQ(DXADirRead(buf, 1, 8, h), 8);
    EXPECT_EQ(std::string(buf), "{\"items\"");
    EXPECT_EQ(DXADirRead(buf, 0, 8, h), 0) << "element size 0";
    // After 8 of the file's 21 bytes, 13 remain: three whole 4-byte elements are counted, yet Tell
    // reports 21, so the trailing byte is consumed as well.
    EXPECT_EQ(DXADirRead(buf, 4, 10, h), 3) << "whole elements only";
    EXPECT_EQ(DXADirTell(h), 21);
    EXPECT_EQ(DXADirEof(h), 0);
    EXPECT_EQ(DXADirRead(buf, 1, 1, h), 0);
    EXPECT_NE(DXADirEof(h), 0);
    EXPECT_EQ(DXADirSeek(h, 2, 0), 0);
    EXPECT_EQ(DXADirIdleCheck(h), 1);
    EXPECT_EQ(DXADirCloseFile(h), 0);
    // The closed handle, 0, an archive-tagged value that was never issued, and 5 are each refused
    // with -1 by every call.
    for (uint32_t bad : {h, 0u, 0xF0000000u | 0x8000u, 5u}) {
        EXPECT_EQ(DXADirRead(buf, 1, 1, bad), -1);
        EXPECT_EQ(DXADirTell(bad), -1);
        EXPECT_EQ(DXADirSeek(bad, 0, 0), -1);
        EXPECT_EQ(DXADirEof(bad), -1);
        EXPECT_EQ(DXADirIdleCheck(bad), -1);
        EXPECT_EQ(DXADirIsInArchive(bad), -1);
        EXPECT_EQ(DXADirCloseFile(bad), -1);
    }
    // Every file, through the data-file call, also with other letter case and '\'.
    for (const auto& f : files_) {
        if (f.directory) continue;
        EXPECT_EQ(readPath("./kw_58/" + f.path), f.bytes) << f.path;
    }
    // files_[1] is Title.png; the archive name and its entries match whatever the letter case, and
    // with '\' separators.
    EXPECT_EQ(readPath(".\\KW_58\\IMAGE\\gui\\TITLE.PNG"), files_[1].bytes);
    // An absolute path works too, and .. inside the archive part steps back from image to the
    // archive's root.
    EXPECT_EQ(readPath(dir_.path().string() + "/kw_58/image/../ABCD"), bytesOf("four"));
}

TEST_F(DirectoryLayer, MissingFilesFallBackToThePlainFolder) {
    dir_.write("kw_58/only_plain.txt", "plain");
    // ABCD also exists in the archive, whose copy wins over the plain file.
    dir_.write("kw_58/ABCD", "shadowed");
    EXPECT_EQ(readPath("./kw_58/only_plain.txt"), bytesOf("plain"));
    EXPECT_EQ(readPath("./kw_58/ABCD"), bytesOf("four"));
    const uint32_t h = DXADirOpenFile("./kw_58/only_plain.txt");
    EXPECT_EQ(DXADirIsInArchive(h), 0);
    DXADirCloseFile(h);
    EXPECT_EQ(DXADirOpenFile("./kw_58/nowhere.txt"), 0u);
    EXPECT_FALSE(LibHelper::datafiles::exists("./kw_58/nowhere.txt"));
    // empty.txt exists although it holds no bytes.
    EXPECT_TRUE(LibHelper::datafiles::exists("./kw_58/empty.txt"));
    // An empty component before any archive: no archive resolution.
    int slot;
    std::string inside;
    EXPECT_EQ(DXADirResolvePath("./sub//kw_58/ABCD", &slot, &inside), -1);
    // inside receives the part of the path after the archive component.
    EXPECT_EQ(DXADirResolvePath("./kw_58/image/a.png", &slot, &inside), 0);
    EXPECT_EQ(inside, "image/a.png");
    EXPECT_EQ(DXADirResolvePath("./kw_58", &slot, &inside), -1) << "the last component is never an archive";
}

TEST_F(DirectoryLayer, ArchiveAndEntriesAreFoundWhateverTheLetterCase) {
    // The archive file is renamed to upper case, yet setupArchive still finds it for kw_58 and
    // entries match in any case; once it is renamed to other.bin it is not found.
    std::filesystem::rename("kw_58.dat", "KW_58.DAT");
    EXPECT_TRUE(LibHelper::datafiles::setupArchive("kw_58", "dat"));
    EXPECT_EQ(readPath("./kw_58/script/BOSS.LUA"), files_[4].bytes);
    std::filesystem::rename("KW_58.DAT", "other.bin");
    EXPECT_FALSE(LibHelper::datafiles::setupArchive("kw_58", "dat"));
}

TEST_F(DirectoryLayer, ExtensionSettings) {
    // Two archives share the name pack and differ only in extension, so the setting decides which
    // one ./pack reads.
    writeFile("pack.dxa", tools::buildArchive({{"x.txt", bytesOf("dxa")}}, {}));
    writeFile("pack.bin", tools::buildArchive({{"x.txt", bytesOf("bin")}}, {}));
    DXASetArchiveExtension("bin");
    EXPECT_EQ(readPath("./pack/x.txt"), bytesOf("bin"));
    // Empty or 64 characters: the default "DXA".
    for (const std::string& ext : {std::string(), std::string(64, 'e')}) {
        DXADirCloseUnused();
        DXASetArchiveExtension(ext);
        EXPECT_EQ(readPath("./pack/x.txt"), bytesOf("dxa")) << ext.size();
    }
    // 63 characters are taken as the extension as given, and no pack file has it, so the read
    // fails.
    DXASetArchiveExtension(std::string(63, 'e'));
    EXPECT_EQ(readPath("./pack/x.txt"), bytesOf("<unreadable>"));
    DXASetArchiveExtension("dat");
}

TEST_F(DirectoryLayer, ArchivesStayOpenBetweenFiles) {
    // Both counters are read first and later compared relative to these values.
    const int open = DXADirArchiveCount();
    const int decodes = DXADirArchiveOpenCount();
    const uint32_t a = DXADirOpenFile("./kw_58/ABCD");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(DXADirArchiveOpenCount(), decodes + 1);
    DXADirCloseFile(a);
    const uint32_t b = DXADirOpenFile("./kw_58/image/a.png");
    ASSERT_NE(b, 0u);
    EXPECT_EQ(DXADirArchiveOpenCount(), decodes + 1) << "the header block is decoded once";
    DXADirCloseFile(b);
    // Closing the last file leaves the archive open; only DXADirCloseUnused releases it.
    EXPECT_EQ(DXADirArchiveCount(), open + 1);
    DXADirCloseUnused();
    EXPECT_EQ(DXADirArchiveCount(), open);
}

TEST_F(DirectoryLayer, SearchesInsideAnArchiveListOnlyTheArchive) {
    // A plain file placed under kw_58/image stays out of the listing, which gives the archive's
    // entries in table order, then . and ..
    dir_.write("kw_58/image/plain_only.png", "x");
    dxahost::FindData d;
    const int64_t h = DXADirFindFirst("./kw_58/image/*", d);
    ASSERT_NE(h, -1);
    std::vector<std::string> names{d.name};
    while (DXADirFindNext(h, d) == 0) names.push_back(d.name);
    EXPECT_EQ(DXADirFindClose(h), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "Font", "gui", ".", ".."}));
    EXPECT_EQ(DXADirFindFirst("./kw_58/nosuch/*", d), -1);
    // Plain folders are searched on disk.
    const int64_t p = DXADirFindFirst("./kw_58/image/plain*", d);
    ASSERT_EQ(p, -1) << "the archive has no such file and there is no fallback";
    const int64_t q = DXADirFindFirst("./kw_58/image/*.png", d);
    ASSERT_NE(q, -1);
    DXADirFindClose(q);
    dir_.write("folder/one.txt", "1");
    // folder is not an archive, so it is searched on disk: one match, then -1.
    const int64_t r = DXADirFindFirst("./folder/*.txt", d);
    ASSERT_NE(r, -1);
    EXPECT_EQ(d.name, "one.txt");
    EXPECT_EQ(DXADirFindNext(r, d), -1);
    DXADirFindClose(r);
}

TEST_F(DirectoryLayer, OpenFileLimit) {
    std::vector<uint32_t> handles;
    // room is how many more files can open, given the files already open.
    const int room = kDXADirMaxFiles - DXADirOpenFileCount();
    for (int i = 0; i < room; ++i) {
        const uint32_t h = DXADirOpenFile("./kw_58/ABCD");
        ASSERT_NE(h, 0u) << i;
        handles.push_back(h);
    }
    std::string logged;
    // Drains earlier log lines so only the failing open's message is collected.
    kwlog::takeForTesting();
    EXPECT_EQ(DXADirOpenFile("./kw_58/ABCD"), 0u);
    for (const kwlog::Line& l : kwlog::takeForTesting()) logged += l.text + "\n";
    EXPECT_EQ(logged, "同時に開けるファイルの数が限界を超えました\n");
    for (uint32_t h : handles) DXADirCloseFile(h);
}

TEST_F(DirectoryLayer, ThreadsReadTogether) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Each thread reads the first five fixture files in rotation, offset by its index,
                // and counts mismatches in an atomic.
                const auto& f = files_[size_t(i + t) % 5];
                if (readPath("./kw_58/" + f.path) != f.bytes) ++wrong;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(DirectoryLayer, DataRootServesTheArchiveOrTheFolder) {
    // Archive mode: resource paths resolve to ./kw_58/ inside the archive.
    ASSERT_EQ(LibHelper::setupDataRoot("dat"), 0);
    ASSERT_TRUE(LibHelper::isArchiveMode());
    EXPECT_EQ(readPath(LibHelper::resourcePath("/Script/boss.lua")), files_[4].bytes);
    // Folder mode: the same files from ./resource/.
    std::filesystem::remove("kw_58.dat");
    writeTree(dir_, "resource", files_);
    // setupDataRoot returns 0 in both modes: with kw_58.dat present it chooses the archive,
    // without it the resource folder.
    ASSERT_EQ(LibHelper::setupDataRoot("dat"), 0);
    ASSERT_FALSE(LibHelper::isArchiveMode());
    for (const auto& f : files_) {
        if (f.directory) continue;
        EXPECT_EQ(readPath(LibHelper::resourcePath("/" + f.path)), f.bytes) << f.path;
    }
}

TEST_F(DirectoryLayer, CorruptArchivesAreNotArchives) {
    Bytes image = tools::buildArchive(files_, {});
    // Halving the image cuts the header block, so cut.dat is not treated as an archive and
    // ./cut/ABCD comes from the plain folder.
    image.resize(image.size() / 2);  // the header block is cut
    writeFile("cut.dat", image);
    dir_.write("cut/ABCD", "plain");
    EXPECT_EQ(readPath("./cut/ABCD"), bytesOf("plain"));
}

}  // namespace
