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
class MenuScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { drawing = new kwtest::GameDrawing(); }
    static void TearDownTestSuite() {
        delete drawing;
        drawing = nullptr;
    }
    void SetUp() override {
        if (!drawing->ready()) GTEST_SKIP() << "no display";
        handler = drawing->handler();
        handler->set2DMode(false);
        handler->setStoryNumber(0);
        component = std::make_unique<component::ObjectActionComponent>(handler);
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
        component->startAll();
        // The player stays off screen: only the menus draw.
        player->getPlayer()->setActive(false);
        drawing->scene().onUpdate = [this] { component->updateAll(); };
        drawing->scene().onDraw = [this] {
            LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(40, 70, 60), 1);
            component->drawAll();
        };
    }
    void TearDown() override {
        if (drawing != nullptr && drawing->ready()) {
            drawing->scene().onUpdate = nullptr;
            drawing->scene().onDraw = nullptr;
            for (int code : {1, 44, 45, 200, 203, 205, 208}) drawing->driver().releaseKey(code);
        }
        component.reset();
    }
    void frames(int n) { drawing->driver().runFrames(n); }
    kwtest::Image screen() { return drawing->driver().captureBackScreenImage(); }

    static kwtest::GameDrawing* drawing;
    GameMasterHandler* handler = nullptr;
    std::unique_ptr<component::ObjectActionComponent> component;
    act::PlayerAction* player = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    act::LevelUpDisplayAction* levelUp = nullptr;
    act::InGameMenuAction* menu = nullptr;
    act::InGameHelpPageAction* help = nullptr;
};

kwtest::GameDrawing* MenuScreen::drawing = nullptr;

TEST_F(MenuScreen, StatusPageMatchesItsReference) {
    common->setPoint(1234);
    menu->open();
    frames(act::InGameMenuAction::kGuardFrames + 1);
    EXPECT_TRUE(kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/status_page.png",
                                         24, 0.01));
}

TEST_F(MenuScreen, HelpPageMatchesItsReference) {
    ASSERT_TRUE(help->openHelp(4));
    frames(2);
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/help_page.png", 24, 0.01));
}

TEST_F(MenuScreen, ShopMatchesItsReference) {
    common->setPoint(300);
    auto* shop = static_cast<act::PotionShop*>(component->findExact(typeid(act::PotionShop)));
    ASSERT_NE(shop, nullptr);
    shop->open(nullptr);
    frames(2);
    EXPECT_TRUE(kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/potion_shop.png",
                                         24, 0.01));
}

TEST_F(MenuScreen, LevelUpPanelMatchesItsReference) {
    auto& status = *player->getPlayer()->getStatus();
    status.setLevel(status.getOldLevel() + 1);
    frames(1 + 30 + 1);
    ASSERT_TRUE(levelUp->isShown());
    ASSERT_TRUE(levelUp->isPanelSettled());
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/MenuScreen/reference/level_up.png", 24, 0.01));
}

}  // namespace
