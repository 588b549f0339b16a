/*
 * Checks the player's status defaults, how the player and NPC are built, updated and placed, the
 * player's forward talk probe, and the order in which the NPC event script runs its talks. table()
 * builds a motion table of three identical records whose cells are blank pictures, with the first
 * listed direction as each record's own. Tests point a character's motion at that table and call
 * refreshImageSize before reading sizes or draw positions. Characters holds a handler over a fresh
 * resource loader and the action component that the player's states are registered with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/ImageTable.h"

namespace {

// A motion table of one record whose cells are blank pictures of w x h,
// listed for the given directions only.
obj::GameObjectMotion::MotionTable table(int w, int h, std::initializer_list<int> directions, int cells = 2) {
    res::CharacterMotion m;
    for (int d : directions)
        for (int i = 0; i < cells; ++i) m.frames[static_cast<std::size_t>(d)].push_back(LibHelper::images::create(w, h));
    m.cellCount = cells;
    m.ticksPerCell = 4;
    m.direction = *directions.begin();
    m.loop = true;
    // Three copies let a test pick motion index 0 or 1 and still find cells.
    return {m, m, m};
}

struct Characters : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
};

}  // namespace

TEST(PlayerStatus, NewStatusDefaults) {
    obj::GOCPlayerStatus s;
    EXPECT_EQ(s.getLevel(), 1);
    EXPECT_EQ(s.getHp(), 12);
    EXPECT_EQ(s.getHpMax(), 12);
    EXPECT_EQ(s.getBomTime(), 300);
    EXPECT_EQ(s.getBomCooldownTime(), 300);
    EXPECT_EQ(s.getExperience(), 0);
    EXPECT_EQ(s.getShotPower(), 1);
    EXPECT_EQ(s.getMeleePower(), 1);
    EXPECT_EQ(s.getHpUpLimit(), 30);
    EXPECT_EQ(s.getShotUpLimit(), 30);
    EXPECT_EQ(s.getMeleeUpLimit(), 30);
    EXPECT_EQ(s.getHpUpCount() + s.getShotUpCount() + s.getMeleeUpCount() + s.getOldLevel(), 0);
    EXPECT_EQ(s.getExHeart() + s.getExpUp() + s.getShotStrengthUp() + s.getMeleeStrengthUp() + s.getWeaponCharge(), 0);
    EXPECT_FALSE(s.isMeleeProtect());
    EXPECT_FALSE(s.isThunderProtect());
    s.addBomTime(-500);  // no bounds: the callers' business
    EXPECT_EQ(s.getBomTime(), -200);
}

TEST_F(Characters, PlayerIsBuiltInactiveFacingDirection2) {
    obj::GOCPlayer player(&handler);
    EXPECT_FALSE(player.isActive());
    EXPECT_EQ(player.getDirection(), 2);
    EXPECT_FLOAT_EQ(player.getAngle(), static_cast<float>(M_PI / 2));
    EXPECT_EQ(player.getSavedWeaponList()->getMaxCount(), 64);
}

TEST_F(Characters, InactivePlayerDoesNothing) {
    obj::GOCPlayer player(&handler);
    player.registerPlayerStates(&actions);
    player.setPosition(Vec3(5, 6, 7));
    player.update();
    player.draw();
    // Registered states alone do not make update run; the player must be activated.
    EXPECT_EQ(player.getFrameCount(), 0);
    EXPECT_FLOAT_EQ(player.getY(), 6.0f);  // not even put on the floor
}

TEST_F(Characters, PlayerStandsOnTheFloorIn3DAndFloatsIn2D) {
    obj::GOCPlayer player(&handler);
    player.registerPlayerStates(&actions);
    player.activate();
    player.setPosition(Vec3(5, 40, 7));
    // In 3D an update sets y to 0; in 2D the same update leaves a y of 40.
    player.update();
    EXPECT_FLOAT_EQ(player.getY(), 0.0f);
    EXPECT_EQ(player.getFrameCount(), 1);
    handler.set2DMode(true);
    player.setY(40.0f);
    player.update();
    EXPECT_FLOAT_EQ(player.getY(), 40.0f);
}

TEST_F(Characters, PlayerDrawPositionFollowsThePictureHeight) {
    obj::GOCPlayer player(&handler);
    player.registerPlayerStates(&actions);
    player.activate();
    const auto motions = table(60, 120, {2});
    player.getMotion()->setMotionTable(&motions);
    player.getMotion()->setMotion(0);
    player.setPosition(Vec3(10, 0, 20));
    player.refreshImageSize();
    player.refreshDrawPosition();
    EXPECT_FLOAT_EQ(player.getImageSize().x, 60.0f);
    // The 120-high picture lifts the draw point to 12 at size 1, doubling the size doubles the
    // lift to 24, and x stays at the position's x.
    EXPECT_FLOAT_EQ(player.getDrawPosition().y, 12.0f);
    EXPECT_FLOAT_EQ(player.getDrawPosition().x, 10.0f);
    player.setSize(2.0f);
    player.refreshDrawPosition();
    EXPECT_FLOAT_EQ(player.getDrawPosition().y, 24.0f);
}

TEST_F(Characters, PlayerOfAnUnknownTypeShowsNothing) {
    obj::GOCPlayer player(&handler);
    player.registerPlayerStates(&actions);
    // Types -1, 2 and 1000 all give image 0 after an update, even once active.
    for (int type : {-1, 2, 1000}) {
        player.setIndex(type);
        player.activate();
        player.update();
        EXPECT_EQ(player.getMotionImage(), 0) << type;
    }
}

TEST_F(Characters, TalkProbeLies150AheadInThePlane) {
    obj::GOCPlayer player(&handler);
    player.registerPlayerStates(&actions);
    auto probe = player.getTalkToCollider();
    EXPECT_FLOAT_EQ(probe->getSize(), 200.0f);
    player.setPosition(Vec3(0, 0, 0));
    player.setAngle(0.0f);
    // The probe has size 200 and lies 150 along the player's angle in the x-z plane: angle 0 gives
    // (150, 0), pi/2 gives (0, 150), and its y copies the player's.
    probe->update();
    EXPECT_NEAR(probe->getX(), 150.0f, 1e-4f);
    EXPECT_NEAR(probe->getZ(), 0.0f, 1e-4f);
    player.setAngle(static_cast<float>(M_PI / 2));
    player.setY(3.0f);
    probe->update();
    EXPECT_NEAR(probe->getX(), 0.0f, 1e-4f);
    EXPECT_NEAR(probe->getZ(), 150.0f, 1e-4f);
    EXPECT_FLOAT_EQ(probe->getY(), 3.0f);
}

TEST_F(Characters, NpcFacesDirection6WithoutItsAngle) {
    obj::GOCNpc npc(&handler);
    // Unlike the player, the NPC faces direction 6 with an angle of 0.
    EXPECT_EQ(npc.getDirection(), 6);
    EXPECT_FLOAT_EQ(npc.getAngle(), 0.0f);
}

TEST_F(Characters, NpcBillboardSizeAndDirectionFallback) {
    obj::GOCNpc npc(&handler);
    npc.activate();
    const auto motions = table(120, 200, {0, 2, 4, 6});
    npc.getMotion()->setMotionTable(&motions);
    npc.getMotion()->setMotion(1);
    npc.refreshImageSize();
    // The 120 by 200 picture of motion 1 gives a billboard size of 240 / 5.3, about 45.28.
    EXPECT_NEAR(npc.getBillboardSize(), 240.0f / 5.3f, 1e-4f);
    // Direction 3 has no list in the walk record: the first loaded direction's cells show.
    npc.setDirection(3);
    // Direction 6 has its own list, so its first cell shows.
    EXPECT_EQ(npc.getMotionImage(), motions[1].frames[0][0]);
    npc.setDirection(6);
    EXPECT_EQ(npc.getMotionImage(), motions[1].frames[6][0]);
}

TEST_F(Characters, NpcUpdatesIn2DButNeedsNoStates) {
    handler.set2DMode(true);
    obj::GOCNpc npc(&handler);
    npc.activate();
    npc.setPosition(Vec3(1, 2, 3));
    // No NPC states are registered, yet in 2D one update counts a frame and the draw position
    // keeps z = 3.
    npc.update();
    npc.draw();
    EXPECT_EQ(npc.getFrameCount(), 1);
    EXPECT_FLOAT_EQ(npc.getDrawPosition().z, 3.0f);
}

TEST(NpcEventScript, TalkProgressAndStaleIndexes) {
    obj::GOCNpcEventScript s;
    EXPECT_EQ(s.getCurrentScriptPath(), "");  // an empty list
    s.set(false, {"a", "b", "c"});
    std::string ran;
    for (int talk = 0; talk < 5; ++talk) {
        ran += s.getCurrentScriptPath();
        // Without looping, nextIndex stops at the last script, so five talks run a, b, c, c, c.
        s.setCurrentIndex(s.nextIndex());
    }
    EXPECT_EQ(ran, "abccc");
    s.set(true, {"a", "b", "c"});
    // With looping, the index wraps after the last script: a, b, c, a, b.
    s.setCurrentIndex(0);
    ran.clear();
    for (int talk = 0; talk < 5; ++talk) {
        ran += s.getCurrentScriptPath();
        s.setCurrentIndex(s.nextIndex());
    }
    EXPECT_EQ(ran, "abcab");
    s.setCurrentIndex(7);  // a stale saved index
    EXPECT_EQ(s.getCurrentScriptPath(), "");
    // Indexes outside the list give the empty path and leave the list itself at three scripts.
    s.setCurrentIndex(-1);
    EXPECT_EQ(s.getCurrentScriptPath(), "");
    EXPECT_EQ(s.getScriptPathList().size(), 3u);
}
