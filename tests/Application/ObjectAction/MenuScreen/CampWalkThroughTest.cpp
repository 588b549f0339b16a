#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Menu/HelpAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

using LibHelper::KEY_DOWN;
using LibHelper::KEY_ESCAPE;
using LibHelper::KEY_RIGHT;
using LibHelper::KEY_UP;
using LibHelper::KEY_X;
using LibHelper::KEY_Z;

constexpr int kHealthDrink = 1;
constexpr int kCancel = 27, kBought = 22, kGotItem = 21;

// The camp on a new game, played with the keys: the store, the drink stand, the two
// signs and the in-game menu's pages.
struct CampWalkThrough : kwtest::CampGameTest {
    void SetUp() override {
        CampGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        events = find<act::EventAreaAction>();
        counter = find<act::EventAreaSceneCounterAction>();
        store = find<act::ItemShop>();
        stand = find<act::PotionShop>();
        help = find<act::InGameHelpPageAction>();
        menu = find<act::InGameMenuAction>();
        ASSERT_TRUE(events && counter && store && stand && help && menu);
    }
    // Stands the character on (x, z) as an area change does (one mover step there), then
    // one step with the key, so it faces that way.
    void standAt(float x, float z, int key) {
        auto& mover = character().getMover3D();
        mover->setTarget(x, z, 1);
        mover->restart();
        updates(2);
        tap(key);
        frames(1);
    }
    // Z before a keeper: the talk starts on the next frame.
    void talk() {
        tap(KEY_Z);
        frames(1);
    }
    // Z until the menu the talk leads to is shown.
    template <class Menu>
    bool talkUntilShown(const Menu& shop) {
        for (int i = 0; i < 8 && !shop.isShown(); ++i) {
            tap(KEY_Z);
            frames(1);
        }
        return shop.isShown();
    }
    int stock(int kind) { return common->getSavedItemList()->countByType(kind); }

    act::EventAreaAction* events = nullptr;
    act::EventAreaSceneCounterAction* counter = nullptr;
    act::ItemShop* store = nullptr;
    act::PotionShop* stand = nullptr;
    act::InGameHelpPageAction* help = nullptr;
    act::InGameMenuAction* menu = nullptr;
};

TEST_F(CampWalkThrough, ShopsSignsAndTheMenuPages) {
    common->subPoint(common->getPoint());
    common->addPoint(200);
    ASSERT_EQ(common->getPoint(), 200);

    // The store keeper at (-600, -300): a greeting, then the shop; the talk waits on it.
    standAt(-600, 0, KEY_DOWN);
    talk();
    ASSERT_TRUE(events->isEventRunning()) << "the store's talk";
    ASSERT_TRUE(talkUntilShown(*store));
    EXPECT_TRUE(counter->isStopped()) << "the talk waits while the shop is open";
    // The list opens on ware 2: the health drink for 100, dropped at the feet and picked up.
    ASSERT_EQ(store->getList()->getSelectedIndex(), 2);
    const std::string drink = store->getList()->getSelectedName();
    game->stopSe(kBought);
    game->stopSe(kGotItem);
    tap(KEY_Z);
    EXPECT_TRUE(game->isSePlaying(kBought));
    EXPECT_EQ(common->getPoint(), 100);
    EXPECT_EQ(store->getWindow()->getText(), drink + "\nを買ってポケットにしまった。");
    frames(2);
    EXPECT_EQ(stock(kHealthDrink), 1) << "picked up at the feet";
    EXPECT_TRUE(game->isSePlaying(kGotItem));
    EXPECT_TRUE(events->isEventRunning()) << "buying does not move the talk on";
    // Two up: ware 0, the doll, costs more than there is.
    for (int i = 0; i < 2; ++i) {
        tap(KEY_UP);
        frames(7);  // the list glides
    }
    ASSERT_EQ(store->getList()->getSelectedIndex(), 0);
    game->stopSe(kCancel);
    tap(KEY_Z);
    EXPECT_TRUE(game->isSePlaying(kCancel));
    EXPECT_EQ(store->getWindow()->getText(), "財布をよーく覗いてみたが、やはり足りなかった。\n\n・・・あきらめよう。");
    EXPECT_EQ(common->getPoint(), 100);
    // X closes the shop; the talk ends.
    tap(KEY_X);
    frames(3);
    EXPECT_FALSE(store->isShown());
    EXPECT_FALSE(events->isEventRunning());

    // The drink stand at (600, -300): ware 2, the bomb potion for 55, taken at once; Esc
    // closes it and does not open the menu.
    standAt(600, 0, KEY_DOWN);
    talk();
    ASSERT_TRUE(events->isEventRunning()) << "the drink stand's talk";
    ASSERT_TRUE(talkUntilShown(*stand));
    ASSERT_EQ(stand->getList()->getSelectedIndex(), 2);
    game->stopSe(kBought);
    tap(KEY_Z);
    EXPECT_TRUE(game->isSePlaying(kBought));
    EXPECT_EQ(common->getPoint(), 45);
    frames(2);
    for (const auto& item : find<act::Item3DAction>()->getItems()) EXPECT_FALSE(item->isActive());
    tap(KEY_ESCAPE);
    frames(3);
    EXPECT_FALSE(stand->isShown());
    EXPECT_FALSE(events->isEventRunning());
    EXPECT_FALSE(menu->isOpen());

    // The sign at (700, 500): the talking page, shown on a fresh record; Z closes it.
    ASSERT_TRUE(help->isUnlocked(2));
    standAt(700, 250, KEY_UP);
    const int reached = holdUntil(KEY_UP, [&] { return help->getPage(2)->isShown(); }, 40);
    ASSERT_GT(reached, 0) << "the talking sign";
    EXPECT_FALSE(std::filesystem::exists("userdata/global.dat")) << "an unlocked page writes nothing";
    frames(5);
    tap(KEY_Z);
    frames(3);
    EXPECT_FALSE(help->getPage(2)->isShown());
    EXPECT_FALSE(events->isEventRunning());

    // The sign at (-700, -200): changing characters, locked on a fresh record; the sign
    // unlocks it, writes the global record and shows it.
    ASSERT_FALSE(help->isUnlocked(9));
    standAt(-700, -450, KEY_UP);
    ASSERT_GT(holdUntil(KEY_UP, [&] { return help->getPage(9)->isShown(); }, 40), 0) << "the character sign";
    EXPECT_TRUE(help->isUnlocked(9));
    EXPECT_TRUE(std::filesystem::exists("userdata/global.dat"));
    frames(5);
    tap(KEY_X);
    frames(3);
    EXPECT_FALSE(help->getPage(9)->isShown());
    EXPECT_FALSE(events->isEventRunning());

    // Esc opens the menu on the status page; keys are dead for 20 frames; then the pages
    // in turn. On the item page Z uses the drink bought at the store.
    tap(KEY_ESCAPE);
    frames(1);
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->getPage(), 0);
    tap(KEY_RIGHT);
    frames(1);
    EXPECT_EQ(menu->getPage(), 0) << "the guard";
    frames(20);
    for (int page = 1; page <= 3; ++page) {
        tap(KEY_RIGHT);
        frames(1);
        EXPECT_EQ(menu->getPage(), page);
        if (page == 2) {
            tap(KEY_Z);
            frames(1);
            EXPECT_EQ(stock(kHealthDrink), 0) << "the drink is used";
        }
    }
    tap(KEY_ESCAPE);
    frames(1);
    EXPECT_FALSE(menu->isOpen());
}

}  // namespace
