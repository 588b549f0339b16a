/*
 * Tests Item2DAction and Item3DAction on a component whose resource loader has loaded nothing. The
 * tests cover spawning into each action's fixed pool, an item's first state, 2D movement by view
 * direction, reuse of the lowest free slot, a full pool, and clearing one pool without the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// The two field item actions over an unloaded resource table.
struct FieldItems : ::testing::Test {
    void SetUp() override {
        items3D = actions.addAction<act::Item3DAction>();
        items2D = actions.addAction<act::Item2DAction>();
        actions.startAll();
    }
    // The slot indexes getItems unchecked, so only slots that exist in the pool may be passed.
    obj::GOItem2D& item2D(int slot) { return *items2D->getItems()[static_cast<std::size_t>(slot)]; }
    obj::GOItem3D& item3D(int slot) { return *items3D->getItems()[static_cast<std::size_t>(slot)]; }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::Item3DAction* items3D = nullptr;
    act::Item2DAction* items2D = nullptr;
};

// Direction 0 gives angle pi/2 and speed 4, and one update moves the item 4 down in y. Direction 1
// gives angle pi and speed 5, and one update moves it 5 left in x.
TEST_F(FieldItems, A2DItemFallsOrFliesLeftByTheView) {
    struct Case {
        int direction;
        float angle, speed;
    } cases[] = {{0, 1.5707964f, 4.0f}, {1, 3.1415927f, 5.0f}};
    for (const Case& c : cases) {
        handler.set2DDirection(c.direction);
        // Clearing between cases lets each case's spawn take slot 0 again.
        items2D->clearItems();
        const int slot = items2D->spawnItem(300, 200, 3, true);
        ASSERT_EQ(slot, 0);
        obj::GOItem2D& item = item2D(0);
        EXPECT_TRUE(item.isActive());
        EXPECT_TRUE(LibHelper::equals(item.getPosition(), Vec3(300, 200, 0)));
        EXPECT_EQ(item.getIndex(), 3);
        EXPECT_FLOAT_EQ(item.getSize(), 0.7f);
        EXPECT_FLOAT_EQ(item.getAngle(), c.angle) << c.direction;
        EXPECT_FLOAT_EQ(item.getSpeed(), c.speed);
        EXPECT_FLOAT_EQ(item.getAttractedSpeed(), 12.0f);
        EXPECT_TRUE(item.isTool());
        EXPECT_FALSE(item.isAttracted());
        const Vec3 before = item.getPosition();
        items2D->update();
        EXPECT_NEAR(item.getX() - before.x, c.direction == 1 ? -5.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(item.getY() - before.y, c.direction == 1 ? 0.0f : 4.0f, 1e-3f);
    }
}

// Filling the pool returns slots 0 to kPoolSize-1 in order; one more spawn returns -1 and leaves
// slot 0's position and index as they were.
TEST_F(FieldItems, AFull2DPoolPlacesNothingAndSaysSo) {
    for (int i = 0; i < act::Item2DAction::kPoolSize; ++i) ASSERT_EQ(items2D->spawnItem(10, 10, 0, false), i);
    item2D(0).setPosition(Vec3(55, 66, 0));
    EXPECT_EQ(items2D->spawnItem(900, 900, 4, false), -1);
    EXPECT_TRUE(LibHelper::equals(item2D(0).getPosition(), Vec3(55, 66, 0)));
    EXPECT_EQ(item2D(0).getIndex(), 0);
}

// With slots 0 to 3 taken and slots 2 and 1 freed, the next spawns take 1, then 2, then 4. A
// reused slot loses its attracted and spin flags. The 3D pool reuses slot 1 the same way with the
// new index and tool flag.
TEST_F(FieldItems, TheLowestFreeSlotIsTakenAgainAndANewItemDoesNotSpin) {
    for (int i = 0; i < 4; ++i) items2D->spawnItem(100, 100, 0, false);
    item2D(2).setSpin(true);
    item2D(2).reset();  // picked up
    item2D(1).setAttracted(true);
    item2D(1).reset();
    EXPECT_EQ(items2D->spawnItem(100, 100, 7, false), 1);
    EXPECT_FALSE(item2D(1).isAttracted());
    EXPECT_EQ(items2D->spawnItem(100, 100, 7, false), 2);
    EXPECT_FALSE(item2D(2).isSpin());
    EXPECT_EQ(items2D->spawnItem(100, 100, 7, false), 4);

    for (int i = 0; i < 3; ++i) items3D->spawnItem(0, 0, 1, false);
    item3D(1).reset();
    items3D->spawnItem(5, 6, 9, true);
    EXPECT_EQ(item3D(1).getIndex(), 9);
    EXPECT_TRUE(item3D(1).isTool());
}

// A 3D spawn maps (x, z) to (x, 70, z) with size 1. A spawn into the full pool leaves slot 0 where
// it was.
TEST_F(FieldItems, A3DItemStandsSeventyAboveItsGroundPoint) {
    items3D->spawnItem(300, 500, 44, false);
    obj::GOItem3D& item = item3D(0);
    EXPECT_TRUE(item.isActive());
    EXPECT_TRUE(LibHelper::equals(item.getPosition(), Vec3(300, 70, 500)));
    EXPECT_EQ(item.getIndex(), 44);
    EXPECT_FLOAT_EQ(item.getSize(), 1.0f);
    EXPECT_FALSE(item.isTool());

    for (int i = 1; i < act::Item3DAction::kPoolSize; ++i) items3D->spawnItem(1, 1, 2, false);
    items3D->spawnItem(9, 9, 5, false);  // full: nothing moves
    EXPECT_TRUE(LibHelper::equals(item.getPosition(), Vec3(300, 70, 500)));
}

// Three items go into each pool before either is cleared.
TEST_F(FieldItems, ClearingEmptiesOnlyItsOwnPool) {
    for (int i = 0; i < 3; ++i) {
        items2D->spawnItem(100, 100, 0, false);
        items3D->spawnItem(0, 0, 0, false);
    }
    items2D->clearItems();
    for (const auto& item : items2D->getItems()) EXPECT_FALSE(item->isActive());
    EXPECT_TRUE(item3D(2).isActive());
    items3D->clearItems();
    for (const auto& item : items3D->getItems()) EXPECT_FALSE(item->isActive());
}

}  // namespace
