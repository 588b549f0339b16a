/*
 * Checks the resource loader's table. get loads a resource on the first call and returns the same
 * object afterwards, and unload lets the next get load it again. Each slot holds the object of its
 * own class. The bullet image's split sheets have grids that match their cell counts. The
 * application's start-up requests reach the files in a fixed order of owners. File requests are
 * observed through a Listing, so the cases count and inspect request paths and grid sizes.
 */
#include <gtest/gtest.h>

#include <set>

#include "Application/Application.h"
#include "Resource/Data/EventData.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/Images/EventImage.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/PlayData.h"
#include "TestSupport.h"

namespace {

TEST(ResourceTable, GetLoadsOnceAndUnloadLetsItLoadAgain) {
    kwtest::ScratchDir dir;
    res::ResourceLoader loader;
    res::files::Listing listing;
    auto* shop = loader.get<res::ShopPanelImage>();
    // The second get returns the same pointer and issues no further request.
    EXPECT_EQ(loader.get<res::ShopPanelImage>(), shop);
    EXPECT_EQ(listing.requests().size(), 1u);

    loader.unload<res::PlayerBomImage>();  // not loaded: nothing happens
    EXPECT_EQ(listing.requests().size(), 1u);
    loader.get<res::PlayerBomImage>();
    loader.unload<res::PlayerBomImage>();
    loader.get<res::PlayerBomImage>();
    // PlayerBomImage asks for 9 files per load, so loading it, unloading it and loading it again
    // adds 2 × 9 to the shop panel's single request.
    EXPECT_EQ(listing.requests().size(), 1u + 2 * 9);
}

TEST(ResourceTable, SlotsHoldTheirClasses) {
    res::ResourceLoader loader;
    auto list = loader.getResourceList();
    // find returns the object registered for a class, and each named slot must hold that very
    // object.
    EXPECT_EQ((*list)[res::SLOT_SHOP_PANEL_IMAGE], loader.find<res::ShopPanelImage>());
    EXPECT_EQ((*list)[res::SLOT_EVENT_DATA], loader.find<res::EventData>());
    EXPECT_EQ((*list)[res::SLOT_ITEM_DATA], loader.find<res::ItemData>());
    EXPECT_EQ((*list)[res::SLOT_NPC_DATA], loader.find<res::NpcData>());
    std::set<res::Resource*> distinct;
    for (int slot = 0; slot < res::SLOT_COUNT; ++slot) {
        EXPECT_NE((*list)[slot], nullptr) << slot;
        distinct.insert((*list)[slot]);
    }
    // Thirty different objects across the slots checked above, so no two of those slots share an
    // object.
    EXPECT_EQ(distinct.size(), 30u);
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
        // Every split-image request covers its grid exactly: across × down equals the cell count,
        // e.g. 11 cells for TurnLazer.
        EXPECT_EQ(r.across * r.down, r.count);
        if (r.path == "/image/Bullet/special/TurnLazer.png") turnLazer = r.count;
        if (r.count == 10) ++tenCell;
    }
    EXPECT_EQ(turnLazer, 11);
    // 21 shot sheets and 3 lazer sheets give 24 sheets of 10 cells.
    EXPECT_EQ(tenCell, 21 + 3);  // the shot and lazer sheets
    // Shot 28 has a radius of 1.0 and shot 31 reads 0; player shot 6 has 1.5 and 7 reads 0.
    EXPECT_EQ(bullets.getShotRadius(28), 1.0f);
    EXPECT_EQ(bullets.getShotRadius(31), 0.0f);
    EXPECT_EQ(bullets.getPlayerShotRadius(6), 1.5f);
    EXPECT_EQ(bullets.getPlayerShotRadius(7), 0.0f);
    // Shot 33 yields handle 0 for its first cell.
    EXPECT_EQ(bullets.getShot(33, 0), 0);
}

// The start-up requests, seen through the files they ask for, in order.
TEST(ResourceTable, StartupRequestsComeInTheirOrder) {
    kwtest::ScratchDir dir;
    app::Application app;
    std::vector<std::string> order;
    {
        res::files::Listing listing;
        // The start-up requests are issued here, inside the listing's scope, so all of them are
        // recorded.
        app.beginStartupLoading();
        // A path takes the name of the last prefix in this table that it starts with. Paths that
        // match none keep "?" plus the path, so they show up plainly in a failed comparison.
        const std::pair<const char*, const char*> owners[] = {
            {"/image/GUI/ScoreBoard/", "ScoreBorad"},   {"/image/GUI/LayerScreen/", "LayerScreen"},
            {"/image/GUI/LevelUpDisplay/", "LevelUp"},  {"/image/GUI/InGameMenu/", "InGameMenu"},
            {"/image/GUI/SaveMenu/", "SaveMenu"},       {"/image/GUI/DifficultyMenu/", "DifficultyMenu"},
            {"/image/GUI/ShopPanel/", "ShopPanel"},     {"/image/Player/", "Player"},
            {"/image/CharacterMotions/Player", "Player"}, {"/image/CharacterMotions/Boss", "Enemy"},
            {"/image/CharacterMotions/Minion", "Enemy"}, {"/image/CharacterMotions/Npc", "Npc"},
            {"/image/Background/", "Background"},       {"/image/Bullet/", "Bullet"},
            {"/image/Weapons/", "Weapon"},              {"/image/Particle/", "Particle"},
            {"/image/Novel/", "Novel"},                 {"/image/Item/", "Item"},
            {"/image/GUI/Text/", "Font"},               {"/image/Font/", "Font"},
            {"/json_data/event_list", "EventData"},     {"/json_data/item_list", "ItemData"},
            {"/json_data/weapon", "WeaponData"},        {"/Shader/", "Shader"},
            {"/SE/", "Sound"},                          {"/bgm/", "Sound"},
            {"/image/Events/", "EventImage"},
        };
        for (const auto& r : listing.requests()) {
            std::string owner = "?" + r.path;
            for (const auto& [prefix, name] : owners)
                if (r.path.rfind(prefix, 0) == 0) owner = name;
            // Consecutive requests from one owner collapse into a single entry, so the list shows
            // runs of owners. An owner that came back after another one would appear twice and
            // break the match.
            if (order.empty() || order.back() != owner) order.push_back(owner);
        }
    }
    const std::vector<std::string> expected = {
        "ScoreBorad", "LayerScreen", "LevelUp",    "InGameMenu", "SaveMenu", "DifficultyMenu", "ShopPanel",
        "Player",     "Enemy",       "Npc",        "Background", "Bullet",   "Weapon",         "Particle",
        "Novel",      "Item",        "Font",       "EventData",  "ItemData", "WeaponData",     "Shader",
        "Sound",      "EventImage"};  // then the play data, which reads user data only
    EXPECT_EQ(order, expected);
    // Once start-up has begun, PlayData is already loaded while the loader still reports start-up
    // loading in progress.
    EXPECT_TRUE(app.getResourceLoader()->find<res::PlayData>()->isLoaded());
    EXPECT_TRUE(app.getResourceLoader()->isStartupLoading());
}

}  // namespace
