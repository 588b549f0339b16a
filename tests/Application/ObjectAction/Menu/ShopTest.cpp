/*
 * Tests the item shop and the potion shop on the MenuTest scene. A purchase checks the player's
 * points and free room in the Item3DAction pool before charging. It then drops the ware at the
 * player's position and writes a message in the shop window. SetUp stops the field items so a
 * dropped ware stays active for liveItems to count. selectWare walks the ware list down with Down
 * presses.
 */
#include <gtest/gtest.h>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Application/UI/UIVerticalScroller.h"
#include "Common/Log.h"
#include "MenuTestSupport.h"
#include "TestSupport.h"

namespace menutest {
namespace {

class Shop : public MenuTest {
protected:
    void SetUp() override {
        build();
        itemShop = find<act::ItemShop>();
        potionShop = find<act::PotionShop>();
        common = find<act::PlayerCommonDataAction>();
        items = find<act::Item3DAction>();
        // The field items stand still: the pick-up would take a drop at the player's feet at once.
        items->setStopped(true);
    }
    int liveItems() const {
        int n = 0;
        // Only active items count; the pool may hold inactive ones.
        for (const auto& item : items->getItems()) n += item->isActive() ? 1 : 0;
        return n;
    }
    // Moves the ware list down to ware i.
    void selectWare(act::ShopAction* shop, int i) {
        while (shop->getList()->getSelectedIndex() != i) {
            // Each Down is followed by 20 frames, so the list has finished gliding before the
            // index is read again.
            press({kDown});
            frames(20);
        }
    }
    act::ItemShop* itemShop = nullptr;
    act::PotionShop* potionShop = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    act::Item3DAction* items = nullptr;
};

TEST_F(Shop, TooFewPointsBuysNothing) {
    itemShop->open([] {});
    selectWare(itemShop, 0);
    common->setPoint(999999);
    press({kShot});  // the doll costs 1000000
    EXPECT_EQ(common->getPoint(), 999999);
    EXPECT_EQ(liveItems(), 0);
    // Nothing is charged or dropped, and the too-poor message stays visible.
    EXPECT_EQ(itemShop->getWindow()->getText(), act::ShopAction::kTooPoor);
    EXPECT_TRUE(itemShop->getWindow()->isVisible());
}

TEST_F(Shop, ExactPriceBuysAndDropsATool) {
    itemShop->open([] {});
    selectWare(itemShop, 1);  // lucky chips, 20
    // 19 points, one short of 20, buys nothing; exactly 20 buys and leaves 0.
    common->setPoint(19);
    press({kShot});
    EXPECT_EQ(common->getPoint(), 19);
    common->setPoint(20);
    playerAction->getPlayer()->setPosition(Vec3(120.0f, 0.0f, -40.0f));
    press({kShot});
    EXPECT_EQ(common->getPoint(), 0);
    ASSERT_EQ(liveItems(), 1);
    const auto& item = items->getItems().front();
    EXPECT_EQ(item->getIndex(), 2);
    EXPECT_TRUE(item->isTool());
    EXPECT_FLOAT_EQ(item->getX(), 120.0f);
    // The ware drops at the player's x and z, 70 above the player's height of 0.
    EXPECT_FLOAT_EQ(item->getY(), 70.0f);
    EXPECT_FLOAT_EQ(item->getZ(), -40.0f);
    EXPECT_NE(itemShop->getWindow()->getText().find("を買ってポケットにしまった。"), std::string::npos);
}

TEST_F(Shop, AFullPoolChargesNothing) {
    // Filling all kPoolSize slots leaves no room, so the potion is refused before any points are
    // taken.
    for (int i = 0; i < act::Item3DAction::kPoolSize; ++i) items->spawnItem(0, 0, 0, false);
    potionShop->open([] {});
    common->setPoint(500);
    press({kShot});
    EXPECT_EQ(common->getPoint(), 500);
    EXPECT_EQ(potionShop->getWindow()->getText(), act::ShopAction::kNoRoom);
}

TEST_F(Shop, PotionTakesItsPriceAndShowsItsUseMessage) {
    potionShop->open([] {});
    selectWare(potionShop, 0);
    common->setPoint(100);
    press({kShot});  // thunder protection, 50
    // 100 minus the price of 50 leaves 50; the window shows the use message that ItemDataAction
    // gives for item 27.
    EXPECT_EQ(common->getPoint(), 50);
    ASSERT_EQ(liveItems(), 1);
    EXPECT_EQ(items->getItems().front()->getIndex(), 27);
    EXPECT_FALSE(items->getItems().front()->isTool());
    EXPECT_EQ(potionShop->getWindow()->getText(), find<act::ItemDataAction>()->getUseMessage(27));
}

TEST_F(Shop, CloseRunsOnCloseAndTheShopDoesNotPause) {
    int closed = 0;
    potionShop->open([&] { ++closed; });
    const int before = bystander->updates;
    frames(3);
    // The bystander is updated on each of the 3 frames, so an open shop does not pause the scene.
    EXPECT_EQ(bystander->updates, before + 3);
    press({kEsc});
    EXPECT_FALSE(potionShop->isShown());
    EXPECT_EQ(closed, 1);
}

TEST_F(Shop, SticksMissingFromTheWeaponListAreLeftOut) {
    // No weapon list here: only the three item wares remain.
    EXPECT_EQ(itemShop->getList()->getItems().size(), 3u);
    // The item shop keeps 3 wares and the potion shop 8; the log records the name of the ware left
    // out.
    EXPECT_EQ(potionShop->getList()->getItems().size(), 8u);
    EXPECT_EQ(itemShop->getList()->getItems()[0].price, 1000000);
    EXPECT_TRUE(kwlog::containsForTesting("shop_magic_stic_ice"));
}

}  // namespace
}  // namespace menutest
