/*
 * Tests the bullet pools reached through BulletAction. Shot and laser slots come off free stacks,
 * while bend lasers and player shots are handed out upward from slot 0. BulletAction::update moves
 * live bullets, frees slots found switched off, culls shots far off the field and fills the draw
 * lists. The tests use acquire, erase, clear and erase-by-area calls and then compare the live
 * flags with the free stacks. A random walk, run once plain and once with a Lua LaunchedShot that
 * changes the pool during the update, checks that every slot is either live or on its stack
 * exactly once. BulletFreeStack is also tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/BulletFreeStack.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

class BulletPools : public ::testing::Test {
protected:
    void SetUp() override {
        // 2D mode is set before the action is added and started. Tests that need 3D switch it
        // afterwards, before they acquire anything.
        handler.set2DMode(true);
        bullets = actions.addAction<act::BulletAction>();
        actions.startAll();
    }
    act::ShotAction& shots() { return *bullets->getShotAction(); }
    act::LaserAction& lasers() { return *bullets->getLaserAction(); }
    act::BendLaserAction& bends() { return *bullets->getBendLaserAction(); }
    act::PlayerShootAction& playerShots() { return *bullets->getPlayerShootAction(); }
    // Indexes the shot array directly by the slot number that acquire returned.
    obj::GOBulletShot& shot(int i) { return *shots().getShots()[static_cast<std::size_t>(i)]; }

    // Unlike the action-model tests, the handler gets a real ResourceLoader.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BulletAction* bullets = nullptr;
};

TEST_F(BulletPools, HandOutOrderAndFullPools) {
    // Shot and laser slots come off their free stacks from the top down (7999, then 7998), while
    // bend lasers count up from 0.
    EXPECT_EQ(shots().acquire(), 7999);
    EXPECT_EQ(shots().acquire(), 7998);
    EXPECT_EQ(lasers().acquire(), 3999);
    EXPECT_EQ(lasers().acquire(), 3998);
    EXPECT_EQ(bends().acquire(), 0);
    EXPECT_EQ(bends().acquire(), 1);
    // Drains the shot pool; the loop ends at the first -1.
    while (shots().acquire() >= 0) {
    }
    EXPECT_EQ(shots().acquire(), -1);
    // Once the pool is empty, acquire gives -1 and the free stack is empty.
    EXPECT_EQ(shots().getFreeSlots().size(), 0u);
    while (lasers().acquire() >= 0) {
    }
    EXPECT_EQ(lasers().acquire(), -1);
}

TEST_F(BulletPools, A3DShotStartsAtHeight280) {
    handler.set2DMode(false);
    const int slot = shots().acquire();
    // In 3D an acquired shot is placed at y 280 and switched on.
    EXPECT_EQ(shot(slot).getY(), 280.0f);
    EXPECT_TRUE(shot(slot).isActive());
}

TEST_F(BulletPools, ABendLaserDeadThisFrameWaitsForTheNextUpdate) {
    const int a = bends().acquire();
    const int b = bends().acquire();
    // Switching a off directly does not return its slot, so the next acquire skips it and gives
    // b+1.
    bends().getBendLasers()[static_cast<std::size_t>(a)]->setActive(false);
    EXPECT_EQ(bends().acquire(), b + 1);
    // The update finds a switched off and frees it, so the next acquire returns a.
    bullets->update();
    EXPECT_EQ(bends().acquire(), a);
}

TEST_F(BulletPools, ClearBulletsKeepsBendLasersAndPlayerShots) {
    const int s = shots().acquire(), l = lasers().acquire(), b = bends().acquire();
    const int p = playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0);
    // Switches off every shot and laser and refills both free stacks to full size (8000 and 4000),
    // while bend lasers and player shots keep running.
    bullets->clearBullets(true);
    EXPECT_FALSE(shot(s).isActive());
    EXPECT_FALSE(lasers().getLasers()[static_cast<std::size_t>(l)]->isActive());
    EXPECT_TRUE(bends().getBendLasers()[static_cast<std::size_t>(b)]->isActive());
    EXPECT_TRUE(playerShots().getPlayerShots()[static_cast<std::size_t>(p)]->isActive());
    EXPECT_EQ(shots().getFreeSlots().size(), 8000u);
    EXPECT_EQ(lasers().getFreeSlots().size(), 4000u);
}

TEST_F(BulletPools, BombEraseTakesOnlyExtinctionShotsInside) {
    const int near = shots().acquire(), kept = shots().acquire(), far = shots().acquire();
    shot(near).setPosition(Vec3(500, 500, 0));
    shot(near).setExtinction(true);
    shot(kept).setPosition(Vec3(510, 500, 0));
    shot(far).setPosition(Vec3(900, 500, 0));
    shot(far).setExtinction(true);
    // Radius 200 around (500,500): near, at distance 0 and flagged for extinction, goes; kept, 10
    // away with no flag, stays; far, 400 away, is outside the radius.
    bullets->eraseShotsInside(Vec3(500, 500, 0), 200, true, true);
    EXPECT_FALSE(shot(near).isActive());
    EXPECT_TRUE(shot(kept).isActive());
    EXPECT_TRUE(shot(far).isActive());
    // With the last argument false the flag no longer matters, and kept, 10 away, is erased.
    bullets->eraseShotsInside(Vec3(500, 500, 0), 200, true, false);
    EXPECT_FALSE(shot(kept).isActive());
}

TEST_F(BulletPools, ShotsAreListedByKindAndOutsideKindsJoinNoList) {
    const int a = shots().acquire(), b = shots().acquire(), c = shots().acquire();
    // a and c share kind 5, and b gets kind 40, which fills no list.
    shot(a).setIndex(5);
    shot(b).setIndex(40);
    shot(c).setIndex(5);
    shot(c).setShine(true);
    // Positions on the field keep the update from culling the shots before it fills the lists.
    for (int s : {a, b, c}) shot(s).setPosition(Vec3(500, 500, 0));
    bullets->update();
    EXPECT_EQ(shots().getDrawList(5), std::vector<int>{a});
    EXPECT_EQ(shots().getShineDrawList(5), std::vector<int>{c});
    std::size_t listed = 0;
    for (int k = 0; k < act::ShotAction::kKinds; ++k)
        listed += shots().getDrawList(k).size() + shots().getShineDrawList(k).size();
    EXPECT_EQ(listed, 2u);
    EXPECT_EQ(shot(b).getIndex(), 40);  // stored as given
}

struct CullCase {
    Vec3 at;
    // A nonzero count keeps a shot alive even when it is far off the field.
    int throwFieldCount;
    bool kept;
};

// Off the field a shot goes only once it is also 1920 or more from the player (here at the origin).
TEST_F(BulletPools, ShotsLeaveOnlyOffTheFieldAndFarFromThePlayer) {
    // Distances are measured from the origin: (-150,500) is sqrt(272500)≈522 away and (2100,500)
    // is sqrt(4660000)≈2159; adding z 900 to (1200,1300) takes sqrt(3130000)≈1769 to
    // sqrt(3940000)≈1985.
    const CullCase table[] = {
        {Vec3(500, 500, 0), 0, true},       // on the field
        {Vec3(-150, 500, 0), 0, true},      // off it, 522 from the player
        {Vec3(2100, 500, 0), 0, false},     // off it, 2159 from the player
        {Vec3(2100, 500, 0), 10, true},     // still thrown in
        {Vec3(1200, 1300, 0), 0, true},     // off it, 1769 from the player...
        {Vec3(1200, 1300, 900), 0, false},  // ...measured in 3D: 1985
    };
    std::vector<int> slots;
    for (const CullCase& row : table) {
        const int s = shots().acquire();
        shot(s).setPosition(row.at);
        shot(s).setThrowFieldCount(row.throwFieldCount);
        slots.push_back(s);
    }
    bullets->update();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(shot(slots[i]).isActive(), table[i].kept) << i;
        // A culled shot must be back on the free stack, and a kept one must not be.
        EXPECT_EQ(shots().getFreeSlots().contains(slots[i]), !table[i].kept) << i;
    }
    // Row 1 stores 522, its distance from the origin.
    EXPECT_NEAR(shot(slots[1]).getDistanceToCameraTarget(), 522.0f, 0.5f);
}

// In 3D the pools read the scene's camera: a player shot halfway along the line of sight looks
// twice as near as the camera's target; a laser stores its distance to that target.
TEST(BulletPoolsWithCamera, PlayerShotPerspectiveAndLaserDistance) {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    handler.set2DMode(false);
    component::ObjectActionComponent actions{&handler};
    auto* camera = actions.addAction<act::CameraAction>();
    auto* bullets = actions.addAction<act::BulletAction>();
    actions.startAll();
    // The eye is sqrt(500000)≈707 from the target.
    const Vec3 eye(0, 500, -500), target(0, 0, 0);
    camera->getCamera()->setPosition(eye);
    camera->getCamera()->setTarget(target);
    // The camera action and the library camera get the same eye and target.
    LibHelper::setCameraPositionAndTarget(eye, target);

    obj::GOBulletPlayerShoot& shot = *bullets->getPlayerShootAction()->getPlayerShots()[0];
    shot.activate();
    shot.setActive(true);
    // The midpoint of the line of sight is 353.6 from the eye, half of 707, so the tint is 2.0.
    shot.setPosition(Vec3(0, 250, -250));
    const int slot = bullets->getLaserAction()->acquire();
    obj::GOBulletLaser& laser = *bullets->getLaserAction()->getLasers()[static_cast<std::size_t>(slot)];
    // (300,0,400) is 500 from the target, a 3-4-5 triangle.
    laser.setPosition(Vec3(300, 0, 400));
    bullets->update();
    ASSERT_TRUE(shot.isActive());
    EXPECT_NEAR(shot.getTint(), 2.0f, 1e-4f);
    EXPECT_NEAR(laser.getDistanceToCameraTarget(), 500.0f, 1e-3f);
}

struct OffsetCase {
    int direction;
    Vec3 offset;
    Vec3 expected;  // relative to the player
};

TEST_F(BulletPools, PlayerShotOffsetsTurnWithTheView) {
    // Without a player action in the list the shots start from the origin.
    const OffsetCase table[] = {
        {0, Vec3(10, 0, 0), Vec3(-10, 0, 0)},
        {0, Vec3(0, 10, 0), Vec3(0, 10, 0)},
        {1, Vec3(10, 0, 0), Vec3(0, -10, 0)},
    };
    for (const OffsetCase& row : table) {
        // Direction 0 mirrors x (10 becomes -10) and keeps y; direction 1 turns an x offset of 10
        // into y -10.
        handler.set2DDirection(row.direction);
        const int slot = playerShots().shoot(row.offset, 0, 0, 0, 0, 0, 0);
        ASSERT_GE(slot, 0);
        const Vec3& p = playerShots().getPlayerShots()[static_cast<std::size_t>(slot)]->getPosition();
        EXPECT_NEAR(p.x, row.expected.x, 1e-3) << row.direction;
        EXPECT_NEAR(p.y, row.expected.y, 1e-3) << row.direction;
    }
}

TEST_F(BulletPools, PlayerShotsIn3DFlyAtHeight250WithScale15AndTheLowestSlot) {
    handler.set2DMode(false);
    // In 3D, player shots take the lowest free slot, starting at 0.
    EXPECT_EQ(playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0), 1);
    auto& first = *playerShots().getPlayerShots()[0];
    EXPECT_EQ(first.getY(), 250.0f);
    EXPECT_EQ(first.getSize(), 1.5f);
    playerShots().getPlayerShots()[0]->setActive(false);
    // Unlike a bend laser, a player shot switched off is reused at once, with no update in
    // between.
    EXPECT_EQ(playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0), 0);
    for (int i = 2; i < act::PlayerShootAction::kPlayerShots; ++i)
        ASSERT_EQ(playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0), i);
    // Once all kPlayerShots slots are live, shoot returns -1.
    EXPECT_EQ(playerShots().shoot(Vec3(0, 0, 0), 0, 0, 0, 0, 0, 0), -1);
}

// The free stack's invariant: every slot is either live and off the stack, or free and on it once.
void expectStackMatchesLive(act::ShotAction& pool) {
    // Counts how many times each slot sits on the stack.
    std::vector<int> seen(act::ShotAction::kShots, 0);
    for (int slot : pool.getFreeSlots().slots()) {
        // An ASSERT in a void helper ends only the helper on failure; the calling test is marked
        // failed and carries on.
        ASSERT_EQ(seen[static_cast<std::size_t>(slot)]++, 0) << "slot twice on the stack: " << slot;
        ASSERT_FALSE(pool.getShots()[static_cast<std::size_t>(slot)]->isActive()) << "live slot on the stack: " << slot;
    }
    // The reverse check: every slot that is switched off must be on the stack once.
    for (int i = 0; i < act::ShotAction::kShots; ++i) {
        if (!pool.getShots()[static_cast<std::size_t>(i)]->isActive()) {
            ASSERT_EQ(seen[static_cast<std::size_t>(i)], 1) << "free slot lost: " << i;
        }
    }
}

// Random acquire, erase, live flag and clear calls, with an update now and then. With `scripted`,
// shots also get random state words, so the minion operator's LaunchedShot runs on some of them
// and, by the second word, clears its own shot, switches it off, off and on again, clears
// another shot or fires a new one in the middle of the pass.
void randomUse(act::BulletAction& bullets, unsigned seed, bool scripted) {
    act::ShotAction& shots = *bullets.getShotAction();
    const auto shot = [&](int i) -> obj::GOBulletShot& { return *shots.getShots()[static_cast<std::size_t>(i)]; };
    std::mt19937 random(seed);
    std::vector<int> handedOut;
    // 4000 steps with weighted operations: acquire in 2 of 7 cases, and erase, setLive, a rare
    // clear, erase of a handed-out slot and script state in the rest.
    for (int step = 0; step < 4000; ++step) {
        const int slot = static_cast<int>(random() % act::ShotAction::kShots);
        switch (random() % 7) {
            case 0:
            case 1: {
                const int got = shots.acquire();
                if (got >= 0) {
                    // Acquired shots are placed on the field so the update does not cull them.
                    shot(got).setPosition(Vec3(500, 500, 0));
                    handedOut.push_back(got);
                }
                break;
            }
            case 2: shots.erase(slot, random() % 2 == 0); break;
            case 3: shots.setLive(slot, random() % 2 == 0); break;
            case 4:
                // A full clear happens in roughly one step out of 350.
                if (random() % 50 == 0) bullets.clearBullets(false);
                break;
            // handedOut is never pruned, so this often erases a slot that is already free or has
            // been reused. The stack must stay whole either way.
            case 5: shots.erase(handedOut.empty() ? slot : handedOut[random() % handedOut.size()], false); break;
            case 6:
                if (scripted && !handedOut.empty()) {
                    obj::GOBulletShot& s = shot(handedOut[random() % handedOut.size()]);
                    // State is -1 about one time in three, otherwise 1. State2 from 0 to 6 picks
                    // the Lua branch: 1 clears, 2 switches off, 3 switches off then on, 4 and 5
                    // clear a neighbouring slot, 6 creates a shot and 0 does nothing.
                    s.setState(random() % 3 == 0 ? -1 : 1);
                    s.setState2(static_cast<int>(random() % 7));
                }
                break;
        }
        // Updates every 97 steps and checks every 13 steps, step 0 included.
        if (step % 97 == 0) bullets.update();
        if (step % 13 == 0) expectStackMatchesLive(shots);
    }
    bullets.update();
    expectStackMatchesLive(shots);
}

TEST_F(BulletPools, RandomUseNeverBreaksTheShotStack) { randomUse(*bullets, 12345, false); }

// The pools with a script linker and a minion operator whose LaunchedShot changes the pool.
class ScriptedBulletPools : public BulletPools {
protected:
    void SetUp() override {
        // Clears the cached sources so that the scratch files written below are the ones read.
        script::ScriptSourceCache::clearForTesting();
        dir.write("resource/Script/Library/Object/Bullet/BulletProp.lua", "\n");
        // (id + 1) % 8000 and (id + 7999) % 8000 are the next and previous slots, wrapping around
        // 8000 shots.
        dir.write("resource/Script/MinionOperation/operator.lua",
                  "calls = 0\n"
                  "function LaunchedShot(stage, id)\n"
                  "    calls = calls + 1\n"
                  "    local what = Shot.getState2(id)\n"
                  "    if what == 1 then Shot.clear(id)\n"
                  "    elseif what == 2 then Shot.setFlag(false)\n"
                  "    elseif what == 3 then Shot.setFlag(false) Shot.setFlag(true)\n"
                  "    elseif what == 4 then Shot.clear((id + 1) % 8000)\n"
                  "    elseif what == 5 then Shot.clear((id + 7999) % 8000)\n"
                  "    elseif what == 6 then Shot.create(500, 500, 12, 0, 0, 0, 1)\n"
                  "    end\n"
                  "end\n");
        // Replaces the base SetUp instead of calling it, so BulletAction is added only once, ahead
        // of the linker and the rood.
        handler.set2DMode(true);
        bullets = actions.addAction<act::BulletAction>();
        linker = actions.addAction<act::ScriptLinkerAction>();
        rood = actions.addAction<act::RoodAction>();
        actions.startAll();
        rood->update();
    }
    // Clears the cache again so later tests do not read these sources.
    void TearDown() override { script::ScriptSourceCache::clearForTesting(); }

    kwtest::ScratchDir dir;
    act::ScriptLinkerAction* linker = nullptr;
    act::RoodAction* rood = nullptr;
};

TEST_F(ScriptedBulletPools, RandomUseWithSelfClearingTransNeverBreaksTheShotStack) {
    ASSERT_TRUE(rood->hasScript());
    // The three seeds run back to back on the same pool, each one starting from the state the last
    // one left.
    for (unsigned seed : {1u, 2u, 3u}) randomUse(*bullets, seed, true);
    script::ScriptWrapper& lua = *linker->getScriptWrapper();
    // The message operand runs only when the check fails, so front() is read only when the list is
    // non-empty.
    EXPECT_TRUE(lua.getErrors().empty()) << lua.getErrors().front();
    lua.doString("return calls");
    // A count above 100 shows that LaunchedShot really ran during the walks.
    EXPECT_GT(lua.toInteger(-1), 100);
}

// The update walks only the slots switched on since it last found them off; a shot switched
// on or off behind the pool's back (a script's flag) is still moved, and its slot freed.
TEST_F(BulletPools, ShotsAndLasersSwitchedBehindThePoolsBackAreStillWalked) {
    // Slot 4321 is never acquired; it is switched on directly, outside the pool.
    obj::GOBulletShot& stray = shot(4321);
    stray.setActive(true);
    stray.setPosition(Vec3(500, 500, 0));
    stray.setSpeed(2.0f);
    const int taken = shots().acquire();
    shot(taken).setActive(false);
    const int laserSlot = lasers().acquire();
    bullets->update();
    // A speed of 2 moves the shot from x 500 to 502 in one update.
    EXPECT_FLOAT_EQ(stray.getPosition().x, 502.0f);
    // taken was acquired and then switched off directly; the update puts its slot back.
    EXPECT_TRUE(shots().getFreeSlots().contains(taken));
    stray.setActive(false);
    lasers().getLasers()[static_cast<std::size_t>(laserSlot)]->setActive(false);
    bullets->update();
    expectStackMatchesLive(shots());
    EXPECT_TRUE(lasers().getFreeSlots().contains(laserSlot));
}

TEST(BulletFreeStack, PushTwiceAndRemoveKeepOrder) {
    // A stack of 4 starts with slots 0 to 3, with 3 on top.
    act::BulletFreeStack stack(4);
    EXPECT_EQ(stack.pop(), 3);
    // After popping 3, slot 2 is still on the stack, so pushing it again leaves the size at 3.
    // Pushing 3 adds it once; a second push does not.
    stack.push(2);
    EXPECT_EQ(stack.size(), 3u);
    stack.push(3);
    stack.push(3);
    EXPECT_EQ(stack.size(), 4u);
    stack.remove(1);
    // Removing a slot that is no longer there does nothing.
    stack.remove(1);
    // slots() lists from bottom to top, so the pops come back 3, 2, 0, and then -1 once the stack
    // is empty.
    EXPECT_EQ(stack.slots(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(stack.pop(), 3);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.pop(), 0);
    EXPECT_EQ(stack.pop(), -1);
}

}  // namespace
