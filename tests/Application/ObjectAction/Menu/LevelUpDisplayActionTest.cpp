/*
 * Tests the level-up panel on the MenuTest scene. Each level between the old level and the new one
 * opens the panel once. While the panel is shown the bystander is stopped, and the shot key takes
 * the bonus under the cursor. The fixture's gainLevels creates the level gap, and take waits out a
 * fade on both sides of the key press. The tests cover healing per opening, the carousel's place
 * between openings, a refused bonus, the bonus table, the level cap and waiting for 3D mode.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Menu/LevelUpBonus.h"
#include "Application/UI/GOImageScrollHoliSelector.h"
#include "Application/UI/LevelUpDisplayUI.h"
#include "MenuTestSupport.h"

namespace menutest {
namespace {

class LevelUp : public MenuTest {
protected:
    void SetUp() override { build(); }
    // The gap between the old level and the new one is the number of openings; 1 to 3 gives two,
    // and each bonus taken raises the old level by one.
    void gainLevels(int from, int to) {
        status().setLevel(to);
        status().setOldLevel(from);
    }
    // Waits for the panel to settle, takes the bonus under the cursor and
    // waits for the panel to fade out.
    void take() {
        // One frame past the fade, so the panel has settled before the shot key arrives and is
        // gone before the next check.
        frames(ui::LevelUpDisplayUI::kFadeFrames + 1);
        press({kShot});
        frames(ui::LevelUpDisplayUI::kFadeFrames + 1);
    }
};

TEST_F(LevelUp, TwoLevelsGiveTwoOpeningsEachHealing) {
    gainLevels(1, 3);
    status().setHpMax(40);
    status().setHp(1);
    frames(1);
    ASSERT_TRUE(levelUp->isShown());
    EXPECT_TRUE(bystander->isStopped());
    // With a maximum of 40, each opening heals 12: HP goes 1 to 13 here and 13 to 25 at the second
    // opening.
    EXPECT_EQ(status().getHp(), 13);
    // Index 1 is the melee bonus, as the melee count rising after each take shows.
    EXPECT_EQ(levelUp->getSelectedIndex(), 1);  // melee first
    take();
    EXPECT_EQ(status().getOldLevel(), 2);
    EXPECT_EQ(status().getMeleeUpCount(), 1);
    ASSERT_TRUE(levelUp->isShown());  // the second opening
    EXPECT_EQ(status().getHp(), 25);
    take();
    EXPECT_EQ(status().getOldLevel(), 3);
    EXPECT_FALSE(levelUp->isShown());
    EXPECT_FALSE(bystander->isStopped());
    EXPECT_EQ(status().getMeleeUpCount(), 2);
}

// The cursor moved on the first opening must still be there when the second opening appears.
TEST_F(LevelUp, TheCarouselKeepsItsPlaceBetweenOpenings) {
    gainLevels(1, 3);
    frames(ui::LevelUpDisplayUI::kFadeFrames + 2);
    press({kRight});
    frames(10);
    const int chosen = levelUp->getSelectedIndex();
    EXPECT_NE(chosen, 1);
    press({kShot});
    frames(ui::LevelUpDisplayUI::kFadeFrames + 1);
    ASSERT_TRUE(levelUp->isShown());
    EXPECT_EQ(levelUp->getSelectedIndex(), chosen);
}

TEST_F(LevelUp, ARefusalAtTheLimitIsSilentAndKeepsThePanel) {
    gainLevels(1, 2);
    // At 30 melee upgrades the melee bonus is refused, so the shot key leaves the old level, the
    // power and the panel as they were.
    status().setMeleeUpCount(30);
    const int melee = status().getMeleePower();
    frames(ui::LevelUpDisplayUI::kFadeFrames + 1);
    press({kShot});
    frames(ui::LevelUpDisplayUI::kFadeFrames + 1);
    EXPECT_TRUE(levelUp->isShown());
    EXPECT_EQ(status().getOldLevel(), 1);
    EXPECT_EQ(status().getMeleePower(), melee);
}

TEST_F(LevelUp, BonusTable) {
    act::LevelUpBonus bonus(&handler, &component);
    auto& s = status();
    s.setHp(s.getHpMax());
    const int hpMax = s.getHpMax(), shot = s.getShotPower(), melee = s.getMeleePower();
    // Life raises the maximum by 1 and fills HP to it; shot adds 2 power and melee adds 3.
    bonus.apply(act::LevelUpBonus::LIFE);
    EXPECT_EQ(s.getHpMax(), hpMax + 1);
    EXPECT_EQ(s.getHp(), hpMax + 1);
    bonus.apply(act::LevelUpBonus::SHOT);
    EXPECT_EQ(s.getShotPower(), shot + 2);
    bonus.apply(act::LevelUpBonus::MELEE);
    EXPECT_EQ(s.getMeleePower(), melee + 3);
    bonus.apply(act::LevelUpBonus::NOTHING);
    // Neither NOTHING nor the out-of-range 7 counts as an upgrade, so the three counts still sum
    // to 3.
    bonus.apply(7);
    EXPECT_EQ(s.getHpUpCount() + s.getShotUpCount() + s.getMeleeUpCount(), 3);
    s.setShotUpCount(30);
    EXPECT_FALSE(act::LevelUpBonus::isAccepted(s, act::LevelUpBonus::SHOT));
    EXPECT_TRUE(act::LevelUpBonus::isAccepted(s, act::LevelUpBonus::NOTHING));
    EXPECT_EQ(levelUp->getDescriptions()[3], "なにも強化しません。");
}

TEST_F(LevelUp, PastTheCapBonusesStopAtFifty) {
    // From 49 to 52 only one bonus is taken: the old level stops at 50, the panel closes, and a
    // later open() is refused.
    gainLevels(49, 52);
    frames(1);
    ASSERT_TRUE(levelUp->isShown());
    EXPECT_EQ(levelUp->getCountTexts()[3], "∞");
    take();
    EXPECT_EQ(status().getOldLevel(), 50);
    EXPECT_FALSE(levelUp->isShown());
    frames(5);
    EXPECT_FALSE(levelUp->isShown());
    levelUp->open();
    EXPECT_FALSE(levelUp->isShown());
}

TEST_F(LevelUp, WaitsFor3DAndClosesTheOpenMenuSilently) {
    // In 2D mode the level gap does not open the panel; after returning to 3D, open() shows it and
    // closes the open menu without muting sound effects.
    handler.set2DMode(true);
    gainLevels(1, 2);
    frames(3);
    EXPECT_FALSE(levelUp->isShown());
    handler.set2DMode(false);
    menu->open();
    levelUp->open();  // as the experience action does
    EXPECT_TRUE(levelUp->isShown());
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(handler.getSoundPlayer()->isSeMuted());
    EXPECT_TRUE(bystander->isStopped());
    EXPECT_FALSE(levelUp->isStopped());
    // A second open() while shown adds nothing, so the single take below closes the panel and lets
    // the bystander run again.
    levelUp->open();  // ignored while shown
    take();
    EXPECT_FALSE(bystander->isStopped());
}

}  // namespace
}  // namespace menutest
