/*
 * Tests the resource loader's table. get loads a class once and returns the same object until
 * unload, the slots of the resource list hold the objects find returns, and the bullet sheets
 * request split images whose grids match their cell counts. File requests are counted through a
 * files::Listing that records them while it lives.
 */
#include <gtest/gtest.h>

#include "Resource/Data/EventData.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/Images/EventImage.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

namespace {

TEST(ResourceTable, GetLoadsOnceAndUnloadLetsItLoadAgain) {
    kwtest::ScratchDir dir;
    res::ResourceLoader loader;
    res::files::Listing listing;
    // The first get loads the shop panel with one request; the second returns the same pointer and
    // requests nothing more.
    auto* shop = loader.get<res::ShopPanelImage>();
    EXPECT_EQ(loader.get<res::ShopPanelImage>(), shop);
    EXPECT_EQ(listing.requests().size(), 1u);

    loader.unload<res::PlayerBomImage>();  // not loaded: nothing happens
    EXPECT_EQ(listing.requests().size(), 1u);
    loader.get<res::PlayerBomImage>();
    loader.unload<res::PlayerBomImage>();
    loader.get<res::PlayerBomImage>();
    // Each load of the bomb image makes nine requests: 1 + 2 * 9 = 19 in all, so the unload let
    // the second get load again.
    EXPECT_EQ(listing.requests().size(), 1u + 2 * 9);
}

TEST(ResourceTable, SlotsHoldTheirClasses) {
    res::ResourceLoader loader;
    auto list = loader.getResourceList();
    EXPECT_EQ((*list)[res::SLOT_SHOP_PANEL_IMAGE], loader.find<res::ShopPanelImage>());
    EXPECT_EQ((*list)[res::SLOT_EVENT_DATA], loader.find<res::EventData>());
    EXPECT_EQ((*list)[res::SLOT_ITEM_DATA], loader.find<res::ItemData>());
    EXPECT_EQ((*list)[res::SLOT_NPC_DATA], loader.find<res::NpcData>());
    // Exact type: the item list is not found as an event list.
    EXPECT_NE(static_cast<res::Resource*>(loader.find<res::EventData>()), (*list)[res::SLOT_ITEM_DATA]);
}

TEST(ResourceTable, BulletSheetsFillTheirRows) {
    res::files::Listing listing;
    res::BulletImage bullets;
    bullets.init();
    bullets.load();
    int turnLazer = 0, tenCell = 0;
    for (const auto& r : listing.requests()) {
        if (r.kind != res::files::Kind::SplitImage) continue;
        // Every split-image request has a grid of across by down that equals its cell count.
        EXPECT_EQ(r.across * r.down, r.count);
        if (r.path == "/image/Bullet/special/TurnLazer.png") turnLazer = r.count;
        // Sheets of exactly ten cells are counted: 21 shot sheets and 3 lazer sheets.
        if (r.count == 10) ++tenCell;
    }
    EXPECT_EQ(turnLazer, 11);
    EXPECT_EQ(tenCell, 21 + 3);  // the shot and lazer sheets
    EXPECT_EQ(bullets.getShotRadius(28), 1.0f);
    EXPECT_EQ(bullets.getShotRadius(31), 0.0f);
    EXPECT_EQ(bullets.getPlayerShotRadius(6), 1.5f);
    EXPECT_EQ(bullets.getPlayerShotRadius(7), 0.0f);
    EXPECT_EQ(bullets.getShot(33, 0), 0);
}

}  // namespace
