/*
 * Tests the in-game menu's status, weapon and item pages and the item-use window on the MenuTest
 * scene. openMenuOnPage opens the menu, waits out its guard frames and presses Right once per
 * page. giveWeapons fills the saved weapon list with weapons named w0, w1 and so on. cursorTo and
 * choose drive the weapon list and its popup, with waits long enough for the list to glide and the
 * popup to act.
 */
#include <gtest/gtest.h>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOItem/GOItem.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"
#include "Application/ObjectAction/Menu/ItemInventoryPageAction.h"
#include "Application/ObjectAction/Menu/PlayerStatusPageAction.h"
#include "Application/ObjectAction/Menu/WeaponInventoryPageAction.h"
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"
#include "Application/UI/GOMChoicesSelector.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Application/UI/ItemUseCallUI.h"
#include "Application/UI/PlayerStatusPageUI.h"
#include "Application/UI/WeaponInventoryPageUI.h"
#include "MenuTestSupport.h"

namespace menutest {
namespace {

class Pages : public MenuTest {
protected:
    void SetUp() override { build(); }
    void openMenuOnPage(int page) {
        menu->open();
        // Keys are ignored during the guard frames, so the first Right only counts after this
        // wait.
        frames(act::InGameMenuAction::kGuardFrames);
        for (int i = 0; i < page; ++i) press({kRight});
    }
    obj::GOCPlayerSavedWeaponList& weapons() { return *playerAction->getPlayer()->getSavedWeaponList(); }
    // The names w0, w1 and so on let the delete tests tell which weapon moved to which row.
    void giveWeapons(int n) {
        for (int i = 0; i < n; ++i) {
            obj::GOWeaponStatus w;
            w.setName("w" + std::to_string(i));
            weapons().add(w);
        }
    }
    // Scrolls the weapon list to row i.
    void cursorTo(int i) {
        auto* page = menu->getWeaponPage();
        // The cap of 70 steps stops an unreachable row from looping forever; the assertion below
        // then reports it.
        for (int guard = 0; page->getSelectedIndex() != i && guard < 70; ++guard) {
            press({kDown});
            frames(8);
        }
        ASSERT_EQ(page->getSelectedIndex(), i);
    }
    // The popup shows 6 frames after opening and acts 6 frames after a choice.
    void choose(int row) {
        // The shot key opens the popup on the current row, Down moves to the option, and a second
        // shot picks it. The 8-frame waits cover the popup's 6-frame delays.
        press({kShot});
        frames(8);
        for (int i = 0; i < row; ++i) {
            press({kDown});
            frames(8);
        }
        press({kShot});
        frames(8);
    }
};

TEST_F(Pages, StatusNextUnlockedCharacterAndChangeType) {
    openMenuOnPage(0);
    auto* page = menu->getStatusPage();
    auto* dictionary = find<act::PlayerDictionaryAction>();
    press({kUp});
    // Up has nowhere to go while only type 0 is unlocked.
    EXPECT_EQ(page->getSelectedType(), 0);  // only one unlocked
    dictionary->unlockType(1);
    frames(20);
    press({kDown});
    EXPECT_EQ(page->getSelectedType(), 1);
    // The widget shows the status object of the dictionary's player for the selected type, not the
    // player in play.
    EXPECT_EQ(page->getWidget()->getStatus(), dictionary->getPlayers()[1]->getStatus().get());
    EXPECT_EQ(page->characterPicture(), 2);
    press({kShot});
    EXPECT_EQ(dictionary->getCurrentType(), 1);
    // The shot key calls changeType even for the same type.
    press({kShot});
    EXPECT_EQ(dictionary->getCurrentType(), 1);
    // The previous type is 1 too, because the second change went from 1 to 1.
    EXPECT_EQ(dictionary->getPreviousType(), 1);
}

TEST_F(Pages, StatusThresholdIsTheShownCharactersAndStoryPicksMiraPicture) {
    status().setLevel(7);
    // At level 7 the next threshold is 1600 experience.
    EXPECT_EQ(ui::PlayerStatusPageUI::nextLevelExperience(status()), 1600);
    openMenuOnPage(0);
    EXPECT_EQ(menu->getStatusPage()->characterPicture(), 0);
    // Story number 6 alone changes the picture from 0 to 1 on the open page.
    handler.setStoryNumber(6);
    EXPECT_EQ(menu->getStatusPage()->characterPicture(), 1);
}

TEST_F(Pages, WeaponListScrollsToTheEquippedWeapon) {
    giveWeapons(4);
    weapons().setUsingWeaponIndex(2);
    openMenuOnPage(1);
    frames(10);
    EXPECT_EQ(menu->getWeaponPage()->getSelectedIndex(), 2);
    // equippedRow gives -1 once the equipped index 9 lies past the four weapons.
    EXPECT_EQ(menu->getWeaponPage()->equippedRow(), 2);
    weapons().setUsingWeaponIndex(9);
    EXPECT_EQ(menu->getWeaponPage()->equippedRow(), -1);
}

TEST_F(Pages, PopupOffersOnlyEquipOnWeaponZeroAndNothingOnTheEquipped) {
    giveWeapons(3);
    weapons().setUsingWeaponIndex(1);
    openMenuOnPage(1);
    frames(10);
    auto* popup = find<act::WeaponSelectAction>();
    // The equipped weapon offers no choice: no popup opens and the menu keeps running.
    press({kShot});  // on the equipped weapon
    frames(8);
    EXPECT_FALSE(popup->getPopup()->isActive());
    EXPECT_FALSE(menu->isStopped());
    cursorTo(0);
    press({kShot});
    frames(8);
    ASSERT_TRUE(popup->getPopup()->isActive());
    EXPECT_EQ(popup->getPopup()->getLabels(), std::vector<std::string>{"装備する"});
    EXPECT_TRUE(menu->isStopped());
    // While the popup is active, both the menu and its key companion are stopped.
    EXPECT_TRUE(menuKeys->isStopped());
    // X cancels and gives control back.
    press({kBomb});
    frames(8);
    EXPECT_FALSE(popup->getPopup()->isActive());
    EXPECT_FALSE(menu->isStopped());
    EXPECT_TRUE(popup->isStopped());
    EXPECT_EQ(weapons().getUsingWeaponIndex(), 1);
    // Option 0 equips the weapon under the cursor, which is row 0 here.
    choose(0);
    EXPECT_EQ(weapons().getUsingWeaponIndex(), 0);
}

TEST_F(Pages, DeleteBeforeTheEquippedKeepsItsWeapon) {
    giveWeapons(4);
    weapons().setUsingWeaponIndex(3);
    openMenuOnPage(1);
    frames(10);
    cursorTo(1);
    // Option 1 deletes. Deleting w1 from w0 to w3 leaves w0, w2 and w3, and the equipped index
    // drops from 3 to 2 so it still points at w3.
    choose(1);
    ASSERT_EQ(weapons().getWeapons().size(), 3u);
    EXPECT_EQ(weapons().getWeapons()[1].getName(), "w2");
    EXPECT_EQ(weapons().getUsingWeaponIndex(), 2);
    EXPECT_EQ(weapons().getWeapons()[2].getName(), "w3");
    frames(10);
    EXPECT_EQ(menu->getWeaponPage()->getSelectedIndex(), 2);
}

TEST_F(Pages, DeleteWithWeaponZeroEquippedLandsAboveTheDeleted) {
    giveWeapons(4);
    weapons().setUsingWeaponIndex(0);
    openMenuOnPage(1);
    frames(10);
    cursorTo(2);
    // With w0 equipped, deleting w2 keeps index 0 equipped and puts the cursor on row 1, the row
    // above the deleted one.
    choose(1);
    ASSERT_EQ(weapons().getWeapons().size(), 3u);
    EXPECT_EQ(weapons().getUsingWeaponIndex(), 0);
    frames(10);
    EXPECT_EQ(menu->getWeaponPage()->getSelectedIndex(), 1);
}

TEST_F(Pages, EnchantTextsDifferInTheirSeparators) {
    obj::GOWeaponStatus w;
    w.addHitEnchant({"thunder", 2, 5});
    w.addHitEnchant({"ice", 1, 0});
    w.addCounterEnchant({"fire", 3, 4});
    w.addCounterEnchant({"exp_up", 1, 0});
    // Hit effects use "Lv:" and "Time:" with a space between; counter effects use "lv:" and
    // "/time:". A time of 0 is left out in both forms.
    EXPECT_EQ(ui::WeaponInventoryPageUI::hitEffectText(w), "特殊効果：\nthunder (Lv:2 Time:5)\nice (Lv:1)\n");
    EXPECT_EQ(ui::WeaponInventoryPageUI::counterEffectText(w),
              "特殊効果(カウンター)：\nfire (lv:3/time:4)\nexp_up (lv:1)\n");
}

TEST_F(Pages, ItemUseTakesTheLastPieceAndDropsAnEmptyEntry) {
    auto list = find<act::PlayerCommonDataAction>()->getSavedItemList();
    // Kinds 7, 7 and 9 make two entries: kind 7 with two pieces in stock and kind 9 with one.
    for (int kind : {7, 7, 9}) {
        obj::GOItem item(&handler);
        item.setIndex(kind);
        list->add(item);
    }
    openMenuOnPage(2);
    auto* page = menu->getItemPage();
    ASSERT_EQ(page->entryCount(), 2);
    // Kind 7 gives "shizuku_speed" at level 1, kind 9 at level 3.
    auto& speed = *playerAction->getPlayer()->getAbnormalStateComponent()->get("shizuku_speed");
    // Using a kind-7 piece gives level 1, leaves one piece and shows the use window.
    press({kShot});
    EXPECT_EQ(speed.getLevel(), 1);
    EXPECT_EQ(list->getEntries()[0].stock.size(), 1u);
    EXPECT_TRUE(page->getUseWindow()->isVisible());
    // Using the last kind-7 piece removes its entry and its label, while the menu stays open.
    press({kShot});
    ASSERT_EQ(list->getEntries().size(), 1u);
    EXPECT_EQ(list->getEntries()[0].type, 9);
    EXPECT_EQ(page->getList()->getLabels().size(), 1u);
    EXPECT_TRUE(menu->isOpen());
    press({kShot});
    EXPECT_TRUE(list->getEntries().empty());
    // After kind 9 was used, leaving level 3, there is nothing to use and the level stays at 3.
    press({kShot});  // nothing left: only the sound
    EXPECT_EQ(speed.getLevel(), 3);
}

TEST_F(Pages, UseWindowFadesInHoldsAndFadesOut) {
    ui::ItemUseCallUI window(&handler);
    window.open();
    int visibleFrames = 0;
    // The cap of 200 updates ends the loop even if the window never hides.
    for (int i = 0; i < 200 && window.isVisible(); ++i) {
        window.update();
        ++visibleFrames;
    }
    EXPECT_EQ(visibleFrames, 100);  // 20 in, 60 held, 20 out
}

}  // namespace
}  // namespace menutest
