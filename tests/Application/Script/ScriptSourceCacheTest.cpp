/*
 * Checks the script source cache. It loads a file from the scratch directory's resource folder
 * once for each path and kind, preprocesses the text for that kind, and returns an index into that
 * kind's slot. The cache is static, so each test clears it before and after it runs. The tests
 * cover hits that skip the disk, preprocessing for each kind, refused loads that return -1, paths
 * compared byte for byte, and the reloadAll and replaceText calls that keep indexes stable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Application/Script/ScriptSourceCache.h"
#include "TestSupport.h"

using script::ScriptKind;
using script::ScriptSourceCache;

namespace {

class ScriptSourceCacheTest : public ::testing::Test {
protected:
    // Clearing the cache on both sides stops an earlier test's entries from shifting the indexes,
    // which start at 0 in each kind's slot.
    void SetUp() override { ScriptSourceCache::clearForTesting(); }
    void TearDown() override { ScriptSourceCache::clearForTesting(); }
    // Test paths begin with a slash, so "/Script/a.lua" is written to resource/Script/a.lua, the
    // file that the reload test removes.
    void write(const std::string& path, const std::string& text) { dir.write("resource" + path, text); }
    static const std::string& text(int index, ScriptKind kind) {
        return ScriptSourceCache::text(index, static_cast<int>(kind));
    }
    // Counts the stored paths, which is how a test tells a cache hit from a new entry.
    static std::size_t entries(ScriptKind kind) { return ScriptSourceCache::slot(static_cast<int>(kind)).paths.size(); }

    kwtest::ScratchDir dir;
};

TEST_F(ScriptSourceCacheTest, LoadsOnceAndServesTheCachedText) {
    write("/Script/a.lua", "x = 1");
    // The CRLF ending comes back as a lone newline, and text with no final line end gains one.
    write("/Script/b.lua", "y = 2\r\n");
    EXPECT_EQ(ScriptSourceCache::load("/Script/a.lua", ScriptKind::Generic), 0);
    EXPECT_EQ(ScriptSourceCache::load("/Script/b.lua", ScriptKind::Generic), 1);
    EXPECT_EQ(text(0, ScriptKind::Generic), "x = 1\n");
    EXPECT_EQ(text(1, ScriptKind::Generic), "y = 2\n");

    write("/Script/a.lua", "x = 99");  // a hit does not read the file again
    EXPECT_EQ(ScriptSourceCache::load("/Script/a.lua", ScriptKind::Generic), 0);
    EXPECT_EQ(text(0, ScriptKind::Generic), "x = 1\n");
    EXPECT_EQ(entries(ScriptKind::Generic), 2u);
}

TEST_F(ScriptSourceCacheTest, EachKindKeepsItsOwnPreprocessedEntry) {
    write("/Script/boss.lua", "function Bullet::process(t) @Include[](\"x\") end");
    const int boss = ScriptSourceCache::load("/Script/boss.lua", ScriptKind::BossBullet);
    // The same path under another kind is a separate entry, so each kind gets index 0 in its own
    // slot.
    const int generic = ScriptSourceCache::load("/Script/boss.lua", ScriptKind::Generic);
    EXPECT_EQ(boss, 0);
    EXPECT_EQ(generic, 0);
    // Only BossBullet turns the method's double colon into an underscore, while both kinds turn
    // @Include into dofile.
    EXPECT_EQ(text(boss, ScriptKind::BossBullet), "function Bullet_process(t) dofile(\"x\") end\n");
    EXPECT_EQ(text(generic, ScriptKind::Generic), "function Bullet::process(t) dofile(\"x\") end\n");

    // Timeline files get only the uid encoding.
    write("/Script/t.lua", "@Time(1){s = \"能\"}");
    const int timeline = ScriptSourceCache::load("/Script/t.lua", ScriptKind::Timeline);
    EXPECT_EQ(text(timeline, ScriptKind::Timeline), "@Time(1){s = \"uuid[0]\"}\n");
    write("/Script/u.lua", "s = \"能\" @Time(1){x()}");
    const int bullet = ScriptSourceCache::load("/Script/u.lua", ScriptKind::Bullet);
    // Bullet turns the @Time(1) block into a time_count check, which Timeline leaves alone.
    EXPECT_EQ(text(bullet, ScriptKind::Bullet), "s = \"uuid[0]\" if (time_count ==1) then x() end\n");
}

TEST_F(ScriptSourceCacheTest, MissingOrEmptyFilesAreNotCached) {
    EXPECT_EQ(ScriptSourceCache::load("/Script/none.lua", ScriptKind::Talk), -1);
    write("/Script/empty.lua", "");
    // Empty text counts as a failed load, the same as a missing file.
    EXPECT_EQ(ScriptSourceCache::load("/Script/empty.lua", ScriptKind::Talk), -1);
    write("/Script/face.lua", "brow:");  // its line end survives the preprocessing
    EXPECT_EQ(ScriptSourceCache::load("/Script/face.lua", ScriptKind::Talk), 0);
    EXPECT_EQ(text(0, ScriptKind::Talk), "\n");
    EXPECT_EQ(entries(ScriptKind::Talk), 1u);
    EXPECT_EQ(ScriptSourceCache::load("/Script/face.lua", 99), -1);  // no such kind

    write("/Script/none.lua", "z = 3");  // a later load tries the file again
    // The failed load left no entry, so the retry takes the next index, 1.
    EXPECT_EQ(ScriptSourceCache::load("/Script/none.lua", ScriptKind::Talk), 1);
    // An index or kind out of range reads as an empty string instead of failing.
    EXPECT_EQ(ScriptSourceCache::text(5, 6), "");
    EXPECT_TRUE(ScriptSourceCache::slot(8).paths.empty());
}

TEST_F(ScriptSourceCacheTest, PathsAreComparedByteForByte) {
    write("/Script/a.lua", "a = 1");
    write("/Script/A.lua", "a = 2");
    EXPECT_EQ(ScriptSourceCache::load("/Script/a.lua", ScriptKind::Word), 0);
    EXPECT_EQ(ScriptSourceCache::load("/Script/A.lua", ScriptKind::Word), 1);
    // Paths are not normalised, so the doubled slash makes a third key.
    EXPECT_EQ(ScriptSourceCache::load("//Script/a.lua", ScriptKind::Word), 2);
}

TEST_F(ScriptSourceCacheTest, ReloadKeepsIndexesAndReplaceSetsTextAsGiven) {
    write("/Script/a.lua", "a = 1");
    write("/Script/b.lua", "b = 1");
    ASSERT_EQ(ScriptSourceCache::load("/Script/a.lua", ScriptKind::Bullet), 0);
    ASSERT_EQ(ScriptSourceCache::load("/Script/b.lua", ScriptKind::Bullet), 1);
    write("/Script/a.lua", "a = 1:2:3:4");
    std::filesystem::remove(dir.path() / "resource/Script/b.lua");
    ScriptSourceCache::reloadAll();
    const auto& slot = ScriptSourceCache::slot(static_cast<int>(ScriptKind::Bullet));
    // Reloading keeps every entry, even one whose file is gone, and gives that entry empty text.
    ASSERT_EQ(slot.paths.size(), 2u);
    EXPECT_EQ(slot.paths[1], "/Script/b.lua");
    // Bullet preprocessing turns the colon list 1:2:3:4 into a stageLevel call.
    EXPECT_EQ(slot.texts[0], "a = stageLevel(1,2,3,4)\n");
    EXPECT_EQ(slot.texts[1], "");

    ScriptSourceCache::replaceText(0, "@Time(1){x()}", static_cast<int>(ScriptKind::Bullet));
    // replaceText stores the text exactly as given, with no preprocessing, and keeps the path.
    EXPECT_EQ(slot.texts[0], "@Time(1){x()}");
    EXPECT_EQ(slot.paths[0], "/Script/a.lua");
    ScriptSourceCache::replaceText(7, "ignored", static_cast<int>(ScriptKind::Bullet));
    // An index past the slot's end is ignored, and the slot does not grow.
    EXPECT_EQ(slot.texts.size(), 2u);
}

}  // namespace
