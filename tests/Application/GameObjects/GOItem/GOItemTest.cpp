/*
 * Tests item objects on a handler whose resource loader has nothing loaded. A base item copies as
 * a value; 2D items move by their speed or attracted speed, leave the field past fixed margins and
 * spin one degree per frame. 3D items bob around their position and expire after 1800 frames, and
 * picture lookup for any kind gives 0 while nothing is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Resource/ResourceLoader.h"

namespace {

// Gives each test its own handler backed by a fresh, unloaded ResourceLoader.
struct Items : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
};

}  // namespace

TEST_F(Items, AnItemIsACopyableValue) {
    obj::GOItem item(&handler);
    item.setIndex(7);
    item.setTool(true);
    item.setActive(true);
    item.setPosition(Vec3(1, 2, 3));
    const obj::GOItem copy = item;
    EXPECT_TRUE(copy.isTool());
    EXPECT_TRUE(copy.isActive());
    EXPECT_FLOAT_EQ(copy.getY(), 2.0f);
    item.activate();  // reset then active: the kind is reset, the tool flag stays
    EXPECT_TRUE(item.isActive());
    EXPECT_TRUE(item.isTool());
}

TEST_F(Items, Item2DLeavesTheFieldAtTheMargin) {
    struct Case {
        float x, y;
        bool stays;
    };
    // One update with no speed: the item stays or is reset in that update.
    for (const Case& c : {Case{2019.9f, 500, true}, Case{2020.0f, 500, false}, Case{-99.9f, 500, true},
                          Case{-100.0f, 500, false}, Case{960, -100.0f, false}, Case{960, -99.9f, true},
                          Case{960, 1179.9f, true}, Case{960, 1180.0f, false}}) {
        obj::GOItem2D item(&handler);
        item.activate();
        item.setPosition(Vec3(c.x, c.y, 0));
        item.update();
        EXPECT_EQ(item.isActive(), c.stays) << c.x << ", " << c.y;
    }
}

TEST_F(Items, Item2DMovesBySpeedOrAttractedSpeed) {
    obj::GOItem2D item(&handler);
    item.activate();
    item.setPosition(Vec3(500, 500, 0));
    // An angle of π/2 moves along +y, so speed 4 takes y from 500 to 504; once attracted, the
    // attracted speed of 12 is used instead, giving 516.
    item.setAngle(static_cast<float>(M_PI / 2));
    item.setSpeed(4.0f);
    item.setAttractedSpeed(12.0f);
    item.update();
    EXPECT_NEAR(item.getY(), 504.0f, 1e-4f);
    EXPECT_NEAR(item.getX(), 500.0f, 1e-4f);
    item.setAttracted(true);
    item.update();
    EXPECT_NEAR(item.getY(), 516.0f, 1e-4f);
    EXPECT_EQ(item.getFrameCount(), 2);
}

TEST_F(Items, Item2DActivateKeepsSpinAndSpinsOneDegreeAFrame) {
    obj::GOItem2D item(&handler);
    item.setSpin(true);
    item.setAttracted(true);
    item.setSpeed(3.0f);
    item.setAttractedSpeed(9.0f);
    // activate clears attraction and both speeds but keeps the spin flag.
    item.activate();
    EXPECT_TRUE(item.isSpin());
    EXPECT_FALSE(item.isAttracted());
    EXPECT_EQ(item.getSpeed(), 0.0f);
    EXPECT_EQ(item.getAttractedSpeed(), 0.0f);
    item.setPosition(Vec3(500, 500, 0));
    for (int i = 0; i < 90; ++i) item.update();
    // 90 updates at one degree each give π/2; turning spin off sets the rotation back to 0.
    EXPECT_NEAR(item.getRotation(), M_PI / 2, 1e-9);
    item.setSpin(false);
    EXPECT_EQ(item.getRotation(), 0.0);
}

TEST_F(Items, Item3DBobsAndExpiresAfter1800Frames) {
    obj::GOItem3D item(&handler);
    item.activate();
    item.setPosition(Vec3(0, 70, 0));
    item.update();
    // Drawn from the frame counter before it counts: cos 0 = 1.
    EXPECT_FLOAT_EQ(item.getDrawPosition().y, 120.0f);
    for (int i = 1; i < 70; ++i) item.update();
    // About 70 frames later the item is near its lowest point.
    EXPECT_NEAR(item.getDrawPosition().y, 70.0f + std::cos(69 * 0.045f) * 50.0f, 1e-3f);
    EXPECT_LT(item.getDrawPosition().y, 21.0f);
    while (item.getFrameCount() < 1800) item.update();
    EXPECT_TRUE(item.isActive());
    item.update();  // takes the counter to 1801
    EXPECT_FALSE(item.isActive());
}

TEST_F(Items, Item3DMovesInThePlaneAndActivateClearsSpeed) {
    obj::GOItem3D item(&handler);
    item.setSpeed(5.0f);
    item.activate();
    EXPECT_EQ(item.getSpeed(), 0.0f);
    item.setSpeed(2.0f);
    item.setAngle(static_cast<float>(M_PI / 2));
    item.update();
    // For 3D items the angle turns in the x–z plane, so π/2 at speed 2 moves z from 0 to 2 and
    // leaves x alone.
    EXPECT_NEAR(item.getZ(), 2.0f, 1e-5f);
    EXPECT_NEAR(item.getX(), 0.0f, 1e-5f);
}

TEST_F(Items, PictureLookupStaysInsideTheKinds) {
    obj::GOItem3D item(&handler);
    // The kinds range from negative to far beyond any table, and each must give 0.
    for (int kind : {-1, 0, 44, 45, 100000}) {
        item.setIndex(kind);
        EXPECT_EQ(item.getImage(), 0) << kind;  // nothing loaded, and nothing read outside the table
    }
}
