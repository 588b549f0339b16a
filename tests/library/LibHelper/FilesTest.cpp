/*
 * Tests how the data root is chosen and how resource paths, data files and user data behave, each
 * test first making a kwtest::ScratchDir. setupDataRoot("dat") takes kw_58.dat as an archive only
 * when it is a regular file, and otherwise maps paths under ./resource/. resourcePath and
 * resourcePathError must agree on every path, and openResource returns 0 for anything refused or
 * unreadable. writeUserData replaces a file through a .tmp name. Failures are checked both by
 * return value and by log text, with kwtest::takeLogText called once before the action to empty
 * the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/LibHelper.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(DataRoot, FolderArchiveAndAFolderNamedLikeTheArchive) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    EXPECT_FALSE(LibHelper::isArchiveMode());
    EXPECT_EQ(LibHelper::resourcePath("/image/a.png"), "./resource/image/a.png");

    // A folder named like the archive leaves folder mode in place; it is removed before a file of
    // that name is written.
    fs::create_directory("kw_58.dat");  // a folder does not count
    LibHelper::setupDataRoot("dat");
    EXPECT_FALSE(LibHelper::isArchiveMode());
    fs::remove("kw_58.dat");

    dir.write("kw_58.dat", "x");
    LibHelper::setupDataRoot("dat");
    EXPECT_TRUE(LibHelper::isArchiveMode());
    // In archive mode, paths map under ./kw_58/ instead of ./resource/.
    EXPECT_EQ(LibHelper::resourcePath("/image/a.png"), "./kw_58/image/a.png");
}

TEST(DataRoot, PathsResolveInsideTheDataFolderOnly) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    struct Case {
        std::string path;
        const char* full;  // "" when refused
        const char* why;
    };
    // Backslashes and repeated slashes count as one separator, and . and .. are resolved before
    // the check, so a .. that stays inside the folder passes while one that climbs above it is
    // refused. The last path is built with an explicit length of 11 so its zero byte stays in the
    // string.
    const Case cases[] = {
        {"/Script/a.lua", "./resource/Script/a.lua", ""},
        {"/Script/../image/./a.png", "./resource/image/a.png", ""},
        {"\\Script\\Boss\\at0.lua", "./resource/Script/Boss/at0.lua", ""},
        {"//Script///a.lua", "./resource/Script/a.lua", ""},
        {"/../../../../etc/os-release", "", "climbs out"},
        {"/Script/../../resource/x", "", "climbs out"},
        {"\\..\\x", "", "climbs out"},
        {"/x/./dat/y", "", "./dat"},
        {"/./data/a.png", "", "./dat"},
        {"etc/passwd", "", "begin with"},
        {"C:\\Windows\\win.ini", "", "begin with"},
        {"", "", "begin with"},
        {"/", "", "names no file"},
        {"/a/..", "", "names no file"},
        {std::string("/a\0/../../b", 11), "", "zero byte"},
    };
    // An empty why is found at position 0 of any string, so for accepted paths the error text is
    // also required to be empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LibHelper::resourcePath(c.path), c.full);
        EXPECT_NE(LibHelper::resourcePathError(c.path).find(c.why), std::string::npos);
        if (*c.full) {
            EXPECT_EQ(LibHelper::resourcePathError(c.path), "");
        }
    }
    // A refused path opens nothing, also when the file it names outside exists.
    dir.write("secret.txt", "outside");
    dir.write("resource/a.txt", "inside");
    // Refused although secret.txt exists one level above resource: a refused path opens nothing.
    EXPECT_EQ(LibHelper::openResource("/../secret.txt"), 0);
    // /x/../a.txt resolves inside, to ./resource/a.txt; readLines ends its single line with a
    // newline.
    int h = LibHelper::openResource("/x/../a.txt");
    EXPECT_EQ(LibHelper::readLines(h), "inside\n");
    LibHelper::closeFile(&h);
}

TEST(DataFiles, AFileThatIsNoRegularFileOpensAsZeroWithAReason) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    // A folder, a FIFO and a file one byte over kMaxFileBytes must each be refused and logged with
    // a reason instead of being opened.
    fs::create_directories("resource/folder.json/inside");
    ASSERT_EQ(::mkfifo("resource/fifo.json", 0644), 0);  // an open that blocked would hang here
    std::ofstream("resource/huge.json").put('x');
    // resize_file extends with a hole, so the file reports the large size without filling the
    // disk.
    fs::resize_file("resource/huge.json", LibHelper::datafiles::kMaxFileBytes + 1);  // sparse
    for (const char* name : {"folder.json", "fifo.json", "huge.json"}) {
        SCOPED_TRACE(name);
        // Emptying the log first leaves only this open's lines for the next take.
        kwtest::takeLogText();
        EXPECT_EQ(LibHelper::openResource(std::string("/") + name), 0);
        const std::string log = kwtest::takeLogText();
        EXPECT_NE(log.find(std::string("./resource/") + name + " cannot be read: "), std::string::npos) << log;
    }
}

TEST(DataRoot, AnArchiveThatIsNoRegularFileIsNotTheRoot) {
    kwtest::ScratchDir dir;
    // A FIFO named like the archive: opening it to read would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo("kw_58.dat", 0644), 0);
    kwtest::takeLogText();
    LibHelper::setupDataRoot("dat");  // must not block on the FIFO
    const std::string log = kwtest::takeLogText();
    EXPECT_FALSE(LibHelper::isArchiveMode());
    EXPECT_NE(log.find("kw_58.dat is not a regular file"), std::string::npos) << log;
}

TEST(DataRoot, AnUnreadableArchiveIsNamedOnceWithWhatIsWrong) {
    const std::string header("\x44\x58\x08\x00", 4);  // signature and version, nothing more
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty"},
        {"garbage garbage garbage", "not an archive"},
        {header + std::string(20, '\0'), "cut short"},
    };
    // Each case makes its own ScratchDir inside the loop, so the archive is written fresh. A
    // broken archive still selects archive mode, every open returns 0, and the reason is logged
    // exactly once, as one line, across all three opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        kwtest::ScratchDir dir;
        dir.write("kw_58.dat", c.bytes);
        kwtest::takeLogText();
        LibHelper::setupDataRoot("dat");
        for (const char* path : {"/image/a.png", "/json_data/list.json", "/Script/a.lua"})
            EXPECT_EQ(LibHelper::openResource(path), 0);
        const std::string log = kwtest::takeLogText();
        EXPECT_TRUE(LibHelper::isArchiveMode());
        EXPECT_TRUE(LibHelper::isArchiveBroken());
        EXPECT_NE(log.find("kw_58.dat cannot be read: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    // A fresh folder without an archive clears the broken flag the last case left set.
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    EXPECT_FALSE(LibHelper::isArchiveBroken());
}

TEST(DataFiles, ReadLinesEndsLinesAtLfAndCrLfWithoutLengthLimit) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    const std::string longLine(5000, 'q');
    // Mixes CRLF and LF endings, a 5000-character line and a last line with no ending; readLines
    // gives every line a single \n.
    dir.write("resource/json_data/a.json", "one\r\ntwo\n" + longLine + "\nlast");
    int h = LibHelper::openResource("/json_data/a.json");
    ASSERT_NE(h, 0);
    EXPECT_EQ(LibHelper::readLines(h), "one\ntwo\n" + longLine + "\nlast\n");
    LibHelper::closeFile(&h);
    EXPECT_EQ(h, 0);

    dir.write("resource/empty.txt", "");
    int e = LibHelper::openResource("/empty.txt");
    // An empty file reads as the empty string, not as one empty line.
    EXPECT_EQ(LibHelper::readLines(e), "");
    LibHelper::closeFile(&e);
}

TEST(DataFiles, MissingFileOpensAsZeroAndReadsEmpty) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    // Handle 0 stands for no file, and readLines accepts it and returns an empty string.
    const int h = LibHelper::openResource("/nothing/here.lua");
    EXPECT_EQ(h, 0);
    EXPECT_EQ(LibHelper::readLines(h), "");
}

TEST(DataFiles, AsynchronousOpenIsCountedUntilFinished) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    dir.write("resource/a.txt", "x\ny\n");
    // With asynchronous loading on, openResource still returns a nonzero handle at once;
    // async::drain is called before isAsyncLoadDone is checked and before reading.
    LibHelper::setAsyncLoad(1);
    int h = LibHelper::openResource("/a.txt");
    ASSERT_NE(h, 0);
    LibHelper::async::drain();
    EXPECT_TRUE(LibHelper::isAsyncLoadDone());
    LibHelper::setAsyncLoad(0);
    EXPECT_EQ(LibHelper::readLines(h), "x\ny\n");
    LibHelper::closeFile(&h);
}

TEST(UserData, WriteCreatesTheFolderAndReplacesWhole) {
    kwtest::ScratchDir dir;
    // userdata does not exist yet, so the first write must create the folder.
    ASSERT_FALSE(fs::exists("userdata"));
    EXPECT_TRUE(LibHelper::writeUserData("config", "first version"));
    EXPECT_TRUE(LibHelper::writeUserData("config", "v2"));
    EXPECT_EQ(LibHelper::readUserData("config"), "v2");
    EXPECT_TRUE(fs::exists(LibHelper::userDataPath("config")));
    // The .tmp name used during the write is gone afterwards.
    EXPECT_FALSE(fs::exists(LibHelper::userDataPath("config") + ".tmp"));
    EXPECT_EQ(LibHelper::readUserData("missing"), "");
    // A zero-byte file reads the same as a missing one.
    dir.write(LibHelper::userDataPath("zero"), "");
    EXPECT_EQ(LibHelper::readUserData("zero"), "");
}

TEST(UserData, FailedWriteIsReportedAndKeepsTheOldFile) {
    // Permission bits do not stop a write by root, so a folder at the target name is used to make
    // the write fail instead.
    if (::geteuid() == 0) {
        // root ignores permission bits: make the target a folder instead.
        kwtest::ScratchDir dir;
        const fs::path file = LibHelper::userDataPath("config");
        fs::create_directories(file / "inside");
        EXPECT_FALSE(LibHelper::writeUserData("config", "data"));
        EXPECT_TRUE(fs::is_directory(file));
        return;
    }
    kwtest::ScratchDir dir;
    ASSERT_TRUE(LibHelper::writeUserData("config", "old"));
    const fs::path folder = fs::path(LibHelper::userDataPath("config")).parent_path();
    // With only read and search left on the folder, the write fails; full permissions return right
    // after, before the old content is read.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(LibHelper::writeUserData("config", "new"));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(LibHelper::readUserData("config"), "old");
}

// What stands at the temporary name is never written through nor waited on: the write fails at
// once with the cause, or it replaces a file left there by an interrupted write.
TEST(UserData, WhatStandsAtTheTemporaryNameIsRefusedOrReplacedNeverWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& tmp)> make;
        const char* why;  // "" when the write goes through
    };
    // Four kinds of entry at the .tmp name make the write fail with a given reason. A regular
    // file, even a hard link to outside.txt, is replaced rather than written into, so outside.txt
    // keeps its text.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is not a regular file"},
        {"a link to a file outside", [](const fs::path& p) { fs::create_symlink(fs::absolute("outside.txt"), p); },
         "it is a link"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(fs::absolute("nothing.txt"), p); },
         "it is a link"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "it is a folder"},
        {"a file left by an interrupted write", [](const fs::path& p) { std::ofstream(p) << "half a"; }, ""},
        {"a hard link to a file outside", [](const fs::path& p) { fs::create_hard_link("outside.txt", p); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kwtest::ScratchDir dir;
        dir.write("outside.txt", "outside");
        ASSERT_TRUE(LibHelper::writeUserData("config", "old"));
        const fs::path tmp = LibHelper::userDataPath("config") + ".tmp";
        c.make(tmp);
        kwtest::takeLogText();
        bool written = false;
        {
            kwtest::Deadline deadline(5, c.what);
            written = LibHelper::writeUserData("config", "new");
        }
        const std::string log = kwtest::takeLogText();
        // Checked for every case: outside.txt is unchanged, and the link to nothing.txt did not
        // create that file.
        EXPECT_EQ(readFile("outside.txt"), "outside");
        EXPECT_FALSE(fs::exists("nothing.txt"));
        if (*c.why) {
            EXPECT_FALSE(written);
            EXPECT_NE(log.find("cannot write " + tmp.string() + ": " + c.why), std::string::npos) << log;
            EXPECT_EQ(LibHelper::readUserData("config"), "old");
            // symlink_status is used so a link to a missing file still counts as existing.
            EXPECT_TRUE(fs::exists(fs::symlink_status(tmp)));  // not ours to remove
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(log, "");
            EXPECT_EQ(LibHelper::readUserData("config"), "new");
            EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
        }
    }
}

// A full disk, injected: the write step fails, and the old file and nothing else stays.
TEST(UserData, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporary) {
    kwtest::ScratchDir dir;
    ASSERT_TRUE(LibHelper::writeUserData("config", "old"));
    // Makes the library's write step fail as if with ENOSPC until reset with 0; the log names the
    // final file and the system's text for the error.
    LibHelper::failWritesForTesting(ENOSPC);
    kwtest::takeLogText();
    EXPECT_FALSE(LibHelper::writeUserData("config", "new"));
    LibHelper::failWritesForTesting(0);
    const std::string log = kwtest::takeLogText();
    EXPECT_NE(log.find("cannot write ./userdata/config.dat: the write failed: No space left on device"),
              std::string::npos) << log;
    EXPECT_EQ(LibHelper::readUserData("config"), "old");
    // Only config.dat is left in userdata: no temporary remains.
    EXPECT_EQ(std::distance(fs::directory_iterator("userdata"), fs::directory_iterator()), 1);
}
