/*
 * Tests the help action on the shared menu fixture. It covers the list's two columns with page
 * nine locked, unlocking through the global record written into a scratch folder, an event page
 * that stops only the event area, and moving about the list. The list and its pages ignore keys
 * for four updates after opening, so tests spend frames before a press counts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Application/ObjectAction/Menu/HelpAction.h"
#include "MenuTestSupport.h"
#include "Resource/UserData/GlobalData.h"
#include "TestSupport.h"

namespace menutest {
namespace {

class Help : public MenuTest {
protected:
    void SetUp() override { build(); }
    res::GlobalData* global() const { return loader->getResourceList()->at<res::GlobalData>(res::SLOT_GLOBAL_DATA); }
    // The scratch folder gives each test a fresh place for userdata/global.dat, so the file checks
    // start from no file.
    kwtest::ScratchDir dir;
};

// Column 0 holds eight rows and column 1 two; the locked row shows a mask, and openHelp refuses
// the locked page 9 as well as the out-of-range 10 and -1.
TEST_F(Help, RowsByColumnWithPageNineLockedOnAFreshRecord) {
    const auto& columns = help->getColumns();
    ASSERT_EQ(columns.size(), 2u);
    ASSERT_EQ(columns[0].size(), 8u);
    ASSERT_EQ(columns[1].size(), 2u);
    EXPECT_EQ(columns[0][0], "ショット角度の固定について");
    EXPECT_EQ(columns[0][7], "近接攻撃について");
    EXPECT_EQ(columns[1][0], "地図について");
    EXPECT_EQ(columns[1][1], "？？？？？？？？");
    EXPECT_FALSE(help->openHelp(9));
    EXPECT_FALSE(help->getPage(9)->isShown());
    EXPECT_FALSE(help->openHelp(10));
    EXPECT_FALSE(help->openHelp(-1));
}

TEST_F(Help, PageNineBodyCarriesTheIdeographicSpace) {
    EXPECT_NE(help->getPage(9)->getBody().find("\n　選択不可"), std::string::npos);
    EXPECT_EQ(help->getPage(9)->getTitle(), "操作キャラの変更");
}

TEST_F(Help, UnlockWritesTheFileOnlyWhenABitChanges) {
    // Unlocking 3 and 12 changes no bit on a fresh record, so no file appears; only page 9 changes
    // one and writes it.
    help->unlockHelp(3);
    EXPECT_FALSE(std::filesystem::exists("userdata/global.dat"));
    help->unlockHelp(12);
    EXPECT_FALSE(std::filesystem::exists("userdata/global.dat"));
    help->unlockHelp(9);
    EXPECT_TRUE(std::filesystem::exists("userdata/global.dat"));
    // Once unlocked, the page title replaces the mask and column 0 keeps eight rows.
    EXPECT_EQ(help->getColumns()[1][1], "操作キャラの変更");
    EXPECT_EQ(help->getColumns()[0].size(), 8u);
    EXPECT_TRUE(help->openHelp(9));
    EXPECT_TRUE(help->getPage(9)->isShown());
}

TEST_F(Help, AnEventPageStopsOnlyTheEventAreaAndGivesItsFlagBack) {
    auto* events = find<act::EventAreaAction>();
    ASSERT_TRUE(help->openHelp(2));
    EXPECT_TRUE(events->isStopped());
    EXPECT_FALSE(bystander->isStopped());
    EXPECT_TRUE(help->isPageOpen());
    // The closing key is ignored for four updates.
    frames(4, {kShot});
    EXPECT_TRUE(help->getPage(2)->isShown());
    // The empty frame releases Shot so the next press closes the page and gives back the event
    // area's flag.
    frames(1);
    press({kShot});
    EXPECT_FALSE(help->getPage(2)->isShown());
    EXPECT_FALSE(events->isStopped());
    EXPECT_FALSE(help->isPageOpen());
    // A page opened over a stopped event area leaves it stopped.
    events->setStopped(true);
    help->openHelp(2);
    frames(5);
    press({kBomb});
    EXPECT_TRUE(events->isStopped());
}

TEST_F(Help, ListColumnsRowsAndTheKeyThatClosesAPage) {
    help->open();
    frames(4, {kRight});  // deaf
    EXPECT_EQ(help->getColumn(), 0);
    frames(1);
    press({kDown});
    press({kDown});
    EXPECT_EQ(help->getCursor(), 2);
    press({kRight});
    EXPECT_EQ(help->getColumn(), 1);
    // Switching column resets the cursor to row 0.
    EXPECT_EQ(help->getCursor(), 0);
    press({kLeft});
    EXPECT_EQ(help->getColumn(), 0);
    // Up from row 0 wraps to the last row, 7.
    press({kUp});
    EXPECT_EQ(help->getCursor(), 7);
    press({kShot});
    EXPECT_TRUE(help->getPage(7)->isShown());
    frames(4);
    press({kShot});  // closes the page; the list waits four updates
    EXPECT_FALSE(help->getPage(7)->isShown());
    EXPECT_TRUE(help->isShown());
    EXPECT_FALSE(help->getPage(7)->isShown());
    // A locked row opens nothing.
    press({kRight});
    frames(4);
    press({kRight});
    press({kDown});
    ASSERT_EQ(help->getColumn(), 1);
    ASSERT_EQ(help->getCursor(), 1);
    press({kShot});
    EXPECT_FALSE(help->getPage(9)->isShown());
    EXPECT_FALSE(help->isPageOpen());
}

}  // namespace
}  // namespace menutest
