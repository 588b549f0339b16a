/*
 * Renders four in-game screens with the real drawing and compares each capture with a reference
 * picture. SetUp adds the event, item, weapon, player, key-control, level-up, menu, shop and help
 * actions to one component and keeps pointers to the five the tests drive. Each test sets the
 * state it needs, such as points or a level, then opens a screen. It steps enough frames for that
 * screen to appear and checks screen() against a PNG in the reference folder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/ObjectAction/Menu/ShopActions.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "GameDrawing.h"
#include "ReferencePicture.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace {

// The menus drawn by the real game under Xvfb over a plain background, in a
// scene of their own so that nothing else of the game changes their pictures.
class MenuScreen : public kwtest::ComponentDrawingTest {
protected:
    void SetUp() override {
        ComponentDrawingTest::SetUp();
        // When the base fixture has skipped the test, the scene is not built and the test body
        // does not run.
        if (IsSkipped()) return;
        handler->setStoryNumber(0);
        component->addAction<act::EventAreaAction>();
        component->addAction<act::EventAreaSceneCounterAction>();
        component->addAction<act::ItemDataAction>();
        component->addAction<act::WeaponDataAction>();
        player = component->addAction<act::PlayerAction>();
        common = component->addAction<act::PlayerCommonDataAction>();
        component->addAction<act::Item3DAction>();
        component->addAction<act::KeyControlMenuAction>();
        component->addAction<act::KeyControlLevelUpDisplayAction>();
        component->addAction<act::GiveWeaponAction>();
        levelUp = component->addAction<act::LevelUpDisplayAction>();
        menu = component->addAction<act::InGameMenuAction>();
        component->addAction<act::ShopActions>();
        help = component->addAction<act::InGameHelpPageAction>();
        // All actions are added before show(). The player is switched off only after it, through
        // the PlayerAction just added.
        show();
        // The player stays off screen: only the menus draw.
        player->getPlayer()->setActive(false);
    }

    // These point at actions owned by the component and stay null when SetUp returned early on a
    // skip.
    act::PlayerAction* player = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    act::LevelUpDisplayAction* levelUp = nullptr;
    act::InGameMenuAction* menu = nullptr;
    act::InGameHelpPageAction* help = nullptr;
};

TEST_F(MenuScreen, StatusPageMatchesItsReference) {
    common->setPoint(1234);
    menu->open();
    // Stepping one frame past the menu's guard frames makes the capture come after that guard
    // period has run out.
    frames(act::InGameMenuAction::kGuardFrames + 1);
    EXPECT_TRUE(kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/status_page.png",
                                         24, 0.01));
}

TEST_F(MenuScreen, HelpPageMatchesItsReference) {
    // The help page is opened at page 4, and the test stops if that page does not open, since the
    // capture would then show none.
    ASSERT_TRUE(help->openHelp(4));
    frames(2);
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/help_page.png", 24, 0.01));
}

TEST_F(MenuScreen, ShopMatchesItsReference) {
    common->setPoint(300);
    // No PotionShop is added directly, so it is looked up by its exact type among the component's
    // actions. A null result stops the test.
    auto* shop = static_cast<act::PotionShop*>(component->findExact(typeid(act::PotionShop)));
    ASSERT_NE(shop, nullptr);
    shop->open(nullptr);
    frames(2);
    EXPECT_TRUE(kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/potion_shop.png",
                                         24, 0.01));
}

TEST_F(MenuScreen, LevelUpPanelMatchesItsReference) {
    auto& status = *player->getPlayer()->getStatus();
    // Setting the level one above the old level is what brings up the level-up display. The
    // asserts below check that it appeared.
    status.setLevel(status.getOldLevel() + 1);
    // The picture is taken only once the panel is both shown and settled. The asserts make a
    // capture of a still-moving panel fail instead.
    frames(1 + 30 + 1);
    ASSERT_TRUE(levelUp->isShown());
    ASSERT_TRUE(levelUp->isPanelSettled());
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/level_up.png", 24, 0.01));
}

}  // namespace
