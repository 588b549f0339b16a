#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelper.h"

namespace fs = std::filesystem;

TEST(DataRoot, FolderArchiveAndAFolderNamedLikeTheArchive) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    EXPECT_FALSE(LibHelper::isArchiveMode());
    EXPECT_EQ(LibHelper::resourcePath("/image/a.png"), "./resource/image/a.png");

    fs::create_directory("kw_58.dat");  // a folder does not count
    LibHelper::setupDataRoot("dat");
    EXPECT_FALSE(LibHelper::isArchiveMode());
    fs::remove("kw_58.dat");

    dir.write("kw_58.dat", "x");
    LibHelper::setupDataRoot("dat");
    EXPECT_TRUE(LibHelper::isArchiveMode());
    EXPECT_EQ(LibHelper::resourcePath("/image/a.png"), "./kw_58/image/a.png");
}

TEST(DataRootDeathTest, PathWithDotDatAsserts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LibHelper::resourcePath("/x/./dat/y"), "");
}

TEST(DataFiles, ReadLinesEndsLinesAtLfAndCrLfWithoutLengthLimit) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    const std::string longLine(5000, 'q');
    dir.write("resource/json_data/a.json", "one\r\ntwo\n" + longLine + "\nlast");
    int h = LibHelper::openResource("/json_data/a.json");
    ASSERT_NE(h, 0);
    EXPECT_EQ(LibHelper::readLines(h), "one\ntwo\n" + longLine + "\nlast\n");
    LibHelper::closeFile(&h);
    EXPECT_EQ(h, 0);

    dir.write("resource/empty.txt", "");
    int e = LibHelper::openResource("/empty.txt");
    EXPECT_EQ(LibHelper::readLines(e), "");
    LibHelper::closeFile(&e);
}

TEST(DataFiles, MissingFileOpensAsZeroAndReadsEmpty) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    const int h = LibHelper::openResource("/nothing/here.lua");
    EXPECT_EQ(h, 0);
    EXPECT_EQ(LibHelper::readLines(h), "");
}

TEST(DataFiles, AsynchronousOpenIsCountedUntilFinished) {
    kwtest::ScratchDir dir;
    LibHelper::setupDataRoot("dat");
    dir.write("resource/a.txt", "x\ny\n");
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
    ASSERT_FALSE(fs::exists("userdata"));
    EXPECT_TRUE(LibHelper::writeUserData("config", "first version"));
    EXPECT_TRUE(LibHelper::writeUserData("config", "v2"));
    EXPECT_EQ(LibHelper::readUserData("config"), "v2");
    EXPECT_TRUE(fs::exists(LibHelper::userDataPath("config")));
    EXPECT_FALSE(fs::exists(LibHelper::userDataPath("config") + ".tmp"));
    EXPECT_EQ(LibHelper::readUserData("missing"), "");
    dir.write(LibHelper::userDataPath("zero"), "");
    EXPECT_EQ(LibHelper::readUserData("zero"), "");
}

TEST(UserData, FailedWriteIsReportedAndKeepsTheOldFile) {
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
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(LibHelper::writeUserData("config", "new"));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(LibHelper::readUserData("config"), "old");
}
