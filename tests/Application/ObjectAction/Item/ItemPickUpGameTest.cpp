#include <gtest/gtest.h>

#include <cstdio>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

constexpr int kGotItem = 21;
constexpr int kHealthDrink = 1;  // a tool; the sample stock limit is 3
constexpr int kPoint = 3;        // one point, used at once

// Field items in the sample camp: walked over in 3D, dropped in the 2D field.
struct ItemPickUpGame : kwtest::CampGameTest {
    void SetUp() override {
        CampGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        items3D = find<act::Item3DAction>();
        items2D = find<act::Item2DAction>();
        ASSERT_TRUE(items3D && items2D);
    }
    template <class Items>
    static int activeCount(const Items& items) {
        int n = 0;
        for (const auto& item : items) n += item->isActive() ? 1 : 0;
        return n;
    }

    act::Item3DAction* items3D = nullptr;
    act::Item2DAction* items2D = nullptr;
};

// Running up to a point item: it drifts toward the character and is taken within 200
// (70 above the ground), with sound 21 and one point more. Four health drinks in a
// row: three go into the stock, the fourth keeps following.
TEST_F(ItemPickUpGame, WalkingOntoA3DItemPlaysItsSoundAndAppliesIt) {
    ASSERT_FALSE(handler->is2DMode());
    const Vec3 p = character().getPosition();
    ASSERT_TRUE(items3D->spawnItem(p.x, p.z + 600, kPoint, false));
    const obj::GOItem3D& item = *items3D->getItems()[0];
    ASSERT_TRUE(item.isActive());
    EXPECT_FLOAT_EQ(item.getY(), 70.0f);
    const int points = common->getPoint();
    game->stopSe(kGotItem);
    const int picked = holdUntil(LibHelper::KEY_UP, [&] { return !item.isActive(); }, 90);
    ASSERT_GT(picked, 0) << "the point item was not picked up";
    EXPECT_TRUE(game->isSePlaying(kGotItem));
    EXPECT_EQ(common->getPoint(), points + 1);
    std::printf("3D point item taken on frame %d of the run, %.1f from where it lay\n", picked,
                static_cast<double>(character().getZ() - p.z));

    frames(2);
    const Vec3 q = character().getPosition();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(items3D->spawnItem(q.x, q.z + 400, kHealthDrink, true));
    auto stock = common->getSavedItemList();
    const int before = stock->countByType(kHealthDrink);
    ASSERT_EQ(before, 0);
    game->stopSe(kGotItem);
    driver->holdKey(LibHelper::KEY_UP);
    for (int f = 0; f < 60 && activeCount(items3D->getItems()) > 1; ++f) frames(1);
    driver->releaseKey(LibHelper::KEY_UP);
    frames(20);
    EXPECT_EQ(stock->countByType(kHealthDrink), 3);
    EXPECT_EQ(activeCount(items3D->getItems()), 1) << "the fourth drink waits beyond the stock limit";
    EXPECT_TRUE(game->isSePlaying(kGotItem));
}

// In the 2D field a dropped point falls 4 a frame, turns toward the player once within 250
// and flies at 12, and is taken within 50: sound 21 and one point more.
TEST_F(ItemPickUpGame, TwoDDropsFallFlyToThePlayerAndApply) {
    handler->set2DMode(true);
    player->resetPosition2D();
    updates(61);  // the entry move ends at (960, 930)
    ASSERT_NEAR(character().getY(), 930.0f, 0.01f);
    const float px = character().getX(), py = character().getY();
    const int slot = items2D->spawnItem(px + 100, py - 600, kPoint, false);
    ASSERT_GE(slot, 0);
    const obj::GOItem2D& item = *items2D->getItems()[static_cast<std::size_t>(slot)];
    const int points = common->getPoint();
    game->stopSe(kGotItem);
    int attracted = 0, picked = 0;
    float y = item.getY();
    for (int f = 1; f <= 200 && !picked; ++f) {
        frames(1);
        if (!item.isActive()) {
            picked = f;
            break;
        }
        if (!attracted && item.isAttracted()) attracted = f;
        if (!attracted) {
            EXPECT_FLOAT_EQ(item.getY() - y, 4.0f) << "frame " << f;
        }
        y = item.getY();
    }
    ASSERT_GT(attracted, 0);
    ASSERT_GT(picked, attracted);
    EXPECT_TRUE(game->isSePlaying(kGotItem));
    EXPECT_EQ(common->getPoint(), points + 1);
    std::printf("2D drop attracted on frame %d, taken on frame %d\n", attracted, picked);
}

}  // namespace
