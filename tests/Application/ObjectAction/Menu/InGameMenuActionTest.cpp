/*
 * Tests the in-game menu on the shared menu fixture. It covers ScenePause's stop and restore, the
 * guard frames after opening, paging, the meta page's rows by mode and score, and handovers from
 * meta rows to help, the atlas and the score record and back. Opening pauses every action except
 * the menu and its key companion. Each handover stops those two while the partner runs, and the
 * partner's close restarts them. openMenu opens and spends the whole guard, so the next press
 * counts.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Menu/MetaMenuPageAction.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Menu/ScenePause.h"
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"
#include "MenuTestSupport.h"

namespace menutest {
namespace {

class InGameMenu : public MenuTest {
protected:
    void SetUp() override { build(); }
    // Opens with the menu key and waits out the guard.
    void openMenu() {
        menu->open();
        frames(act::InGameMenuAction::kGuardFrames);
    }
    std::vector<int> metaRowIds() const {
        std::vector<int> ids;
        for (const auto& row : menu->getMetaPage()->getRows()) ids.push_back(row.id);
        return ids;
    }
};

TEST_F(InGameMenu, PauseStopsAllButTheTwoClassesAndResumeRestoresEachFlag) {
    // pause stops every action except the two listed classes, and resume returns each one to the
    // flag it had before, so the counter stopped beforehand stays stopped.
    act::ScenePause pause;
    auto* frozen = add<act::EventAreaSceneCounterAction>();
    frozen->setStopped(true);  // an event waiting for a shop
    pause.pause<act::InGameMenuAction, act::KeyControlMenuAction>(&component);
    for (act::ObjectAction* a : component.getActions()) {
        const bool kept = a == menu || a == menuKeys;
        EXPECT_EQ(a->isStopped(), !kept) << typeid(*a).name();
    }
    pause.resume();
    EXPECT_TRUE(frozen->isStopped());
    EXPECT_FALSE(bystander->isStopped());
    EXPECT_FALSE(menu->isStopped());
}

TEST_F(InGameMenu, OpenGuardsTwentyFramesThenKeysWork) {
    menu->open();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(bystander->isStopped());
    const int before = bystander->updates;
    // Right during the guard does nothing.
    for (int i = 0; i < act::InGameMenuAction::kGuardFrames - 1; ++i) frames(1, {kRight});
    EXPECT_EQ(menu->getPage(), 0);
    EXPECT_TRUE(menu->isGuard());
    frames(1);
    EXPECT_FALSE(menu->isGuard());
    press({kRight});
    EXPECT_EQ(menu->getPage(), 1);
    // Held right moves one page only.
    frames(10, {kRight});
    EXPECT_EQ(menu->getPage(), 2);
    frames(1);
    // From page 2, three Lefts go 2, 1, 0 and wrap to 3.
    press({kLeft});
    press({kLeft});
    press({kLeft});
    EXPECT_EQ(menu->getPage(), 3);
    // The bystander has not updated at all while the menu was open.
    EXPECT_EQ(bystander->updates, before);
    press({kEsc});
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(bystander->isStopped());
    // Closing sets the guard again, which is why the tests wait kGuardFrames before reopening.
    EXPECT_TRUE(menu->isGuard());
}

TEST_F(InGameMenu, ReopenStartsOnPageZeroAndIn2DOnTheMetaPage) {
    openMenu();
    press({kRight});
    menu->close();
    frames(act::InGameMenuAction::kGuardFrames);
    openMenu();
    EXPECT_EQ(menu->getPage(), 0);
    menu->close();
    // In 2D the menu reopens on the meta page, and neither Left nor Right leaves it.
    handler.set2DMode(true);
    frames(act::InGameMenuAction::kGuardFrames);
    openMenu();
    EXPECT_EQ(menu->getPage(), act::InGameMenuAction::kMetaPage);
    press({kRight});
    EXPECT_EQ(menu->getPage(), act::InGameMenuAction::kMetaPage);
    press({kLeft});
    EXPECT_EQ(menu->getPage(), act::InGameMenuAction::kMetaPage);
}

TEST_F(InGameMenu, CloseOnlyWhileOpen) {
    // Closing a closed menu starts no guard and unstops nothing.
    menu->close();
    EXPECT_FALSE(menu->isGuard());
    EXPECT_FALSE(bystander->isStopped());
}

TEST_F(InGameMenu, MetaRowsByModeAndScore) {
    using M = act::MetaMenuPageAction;
    struct Case {
        bool mode2D, counting;
        std::vector<int> ids;
    };
    // 2D lists start with close and drop pose and map; counting adds the score record, placed
    // before map in 3D.
    const Case cases[] = {
        {false, false, {M::POSE, M::RETRY, M::HELP, M::TITLE, M::MAP, M::CLOSE}},
        {true, false, {M::CLOSE, M::RETRY, M::HELP, M::TITLE}},
        {false, true, {M::POSE, M::RETRY, M::HELP, M::TITLE, M::SCORE_RECORD, M::MAP, M::CLOSE}},
        {true, true, {M::CLOSE, M::RETRY, M::HELP, M::TITLE, M::SCORE_RECORD}},
    };
    // The score counter only ever starts, so the cases without it come first.
    for (const Case& c : cases) {
        handler.set2DMode(c.mode2D);
        if (c.counting) score->scoreStart();
        menu->getMetaPage()->start();
        EXPECT_EQ(metaRowIds(), c.ids) << c.mode2D << c.counting;
    }
}

TEST_F(InGameMenu, MetaCursorMovesToTheLastRowWhenRowsShrink) {
    score->scoreStart();
    menu->getMetaPage()->start();
    // Cursor 6 is close in 3D with a score; the 2D list has five rows, so the cursor falls to the
    // last row, 4.
    menu->getMetaPage()->setCursor(6);  // close, in 3D with score
    handler.set2DMode(true);
    menu->getMetaPage()->start();
    EXPECT_EQ(menu->getMetaPage()->getCursor(), 4);
}

TEST_F(InGameMenu, MetaCloseAndPoseClose) {
    openMenu();
    handler.set2DMode(true);
    menu->getMetaPage()->start();
    // In 2D row 0 is close; in 3D row 0 is pose, which also closes the menu and sets the 3D motion
    // to scripted.
    menu->getMetaPage()->setCursor(0);
    menu->getMetaPage()->select();
    EXPECT_FALSE(menu->isOpen());
    handler.set2DMode(false);
    frames(act::InGameMenuAction::kGuardFrames);
    openMenu();
    menu->getMetaPage()->setCursor(0);
    menu->getMetaPage()->select();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(find<act::Player3DMotionAction>()->isScriptedMotion());
}

TEST_F(InGameMenu, HelpHandsOverAndBackToTheSamePageAndRow) {
    openMenu();
    for (int i = 0; i < 3; ++i) press({kRight});
    ASSERT_EQ(menu->getPage(), 3);
    press({kDown});
    press({kDown});
    // Two Downs on page 3 reach row 2, the help row.
    ASSERT_EQ(menu->getMetaPage()->getRows()[2].id, act::MetaMenuPageAction::HELP);
    press({kShot});
    EXPECT_TRUE(help->isShown());
    EXPECT_TRUE(menu->isStopped());
    EXPECT_TRUE(menuKeys->isStopped());
    // The list ignores keys for four updates, then X goes back.
    frames(4);
    // The bomb key leaves the help list and hands back to the menu on the same page and row.
    press({kBomb});
    EXPECT_FALSE(help->isShown());
    EXPECT_FALSE(menu->isStopped());
    EXPECT_FALSE(menuKeys->isStopped());
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->getPage(), 3);
    EXPECT_EQ(menu->getMetaPage()->getCursor(), 2);
    // The bystander stays stopped because the menu is still open.
    EXPECT_TRUE(bystander->isStopped());
}

TEST_F(InGameMenu, MapHandsOverAndTheCloseCallbackGivesBack) {
    openMenu();
    auto* meta = menu->getMetaPage();
    // Row 4 is the map row in 3D without a score counting.
    meta->setCursor(4);
    ASSERT_EQ(meta->getRows()[4].id, act::MetaMenuPageAction::MAP);
    meta->select();
    EXPECT_TRUE(menu->isStopped());
    EXPECT_FALSE(atlas->isStopped());
    // The atlas appears only after kDelay + 1 frames; after Shot it hides kDelay frames later and
    // the menu pair resumes.
    frames(act::AtlasAction::kDelay);
    EXPECT_FALSE(atlas->isShown());
    frames(1);
    EXPECT_TRUE(atlas->isShown());
    press({kShot});
    frames(act::AtlasAction::kDelay);
    EXPECT_FALSE(atlas->isShown());
    EXPECT_FALSE(menu->isStopped());
    EXPECT_FALSE(menuKeys->isStopped());
}

TEST_F(InGameMenu, ScoreRecordHandsOverAndItsCloseGivesBack) {
    auto* record = component.addAction<act::ScoreHistorySaveMenuAction>();
    record->start();
    score->scoreStart();
    openMenu();
    auto* meta = menu->getMetaPage();
    meta->start();
    meta->setCursor(4);
    ASSERT_EQ(meta->getRows()[4].id, act::MetaMenuPageAction::SCORE_RECORD);
    record->setStopped(true);  // as the menu's pause leaves it
    meta->select();
    EXPECT_TRUE(menu->isStopped());
    EXPECT_TRUE(menuKeys->isStopped());
    EXPECT_FALSE(record->isStopped());
    EXPECT_TRUE(record->isOpen());
    press({kBomb});
    EXPECT_FALSE(record->isOpen());
    EXPECT_FALSE(menu->isStopped());
    EXPECT_FALSE(menuKeys->isStopped());
}

TEST_F(InGameMenu, AtlasPictureByStoryAndPinByStage) {
    // Each pair maps a story value to a picture index; above 7 the index stays 6, and -1 gives 0.
    const int maps[][2] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 5}, {7, 6}, {9, 6}, {-1, 0}};
    for (const auto& m : maps) EXPECT_EQ(act::AtlasAction::mapIndexOf(m[0]), m[1]) << m[0];
    // Each triple gives a stage's pin position; stage 0 shares stage 12's point.
    const int pins[][3] = {{1, 460, 830},  {2, 480, 620},  {3, 500, 400},   {4, 660, 590},   {5, 990, 650},
                           {6, 995, 350},  {7, 1150, 620}, {8, 1430, 400},  {9, 1370, 740},  {10, 1440, 660},
                           {11, 1100, 840}, {12, 820, 800}, {0, 820, 800}};
    for (const auto& p : pins) {
        int x = 0, y = 0;
        act::AtlasAction::pinOf(p[0], &x, &y);
        EXPECT_EQ(x, p[1]) << p[0];
        EXPECT_EQ(y, p[2]) << p[0];
    }
}

TEST_F(InGameMenu, AtlasCloseWithinFiveFramesOfTheOpenIsDropped) {
    int closed = 0;
    atlas->open([&] { ++closed; });
    // A close this soon after the open is dropped: the atlas still shows and the callback never
    // runs.
    atlas->close();
    frames(act::AtlasAction::kDelay + 1);
    EXPECT_TRUE(atlas->isShown());
    EXPECT_EQ(closed, 0);
}

TEST_F(InGameMenu, MetaRowWithoutItsPartnerDoesNothing) {
    // A component with only the menu and its key companion has no help or atlas action, so
    // selecting their rows must leave the menu running.
    component::ObjectActionComponent bare(&handler);
    auto* lonely = bare.addAction<act::InGameMenuAction>();
    bare.addAction<act::KeyControlMenuAction>();
    bare.startAll();
    lonely->open();
    auto* meta = lonely->getMetaPage();
    for (size_t i = 0; i < meta->getRows().size(); ++i) {
        const int id = meta->getRows()[i].id;
        if (id != act::MetaMenuPageAction::MAP && id != act::MetaMenuPageAction::HELP) continue;
        meta->setCursor(static_cast<int>(i));
        meta->select();
        EXPECT_FALSE(lonely->isStopped()) << id;
    }
}

}  // namespace
}  // namespace menutest
