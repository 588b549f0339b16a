/*
 * Tests the Lua player binding on the scene's player: which position each getter reads in 2D and
 * in 3D, hit points without clamping, the type index and the failure code. In 2D the getters read
 * an aim point that the player action refreshes on update, so a setter shows only after the next
 * update. In 3D they read the character directly.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "BindingScene.h"

namespace {

class PlayerBinding : public bindingtest::BindingScene {
protected:
    obj::GOCPlayer& character() { return *player->getPlayer(); }
};

TEST_F(PlayerBinding, In2DThePositionsReadTheAimPoint) {
    // After the update, the aim point for a character at (300, 500, 7) reads y 460, 40 above the
    // character's 500, while x and z pass through.
    character().setPosition(Vec3(300, 500, 7));
    player->update();
    EXPECT_EQ(eval("Player.getX()"), "300.0");
    EXPECT_EQ(eval("Player.getY()"), "460.0");
    EXPECT_EQ(eval("Player.getVertAxis()"), "460.0");
    EXPECT_EQ(eval("Player.getZ()"), "7.0");
    // The aim point is the player action's: a new x shows after its next update.
    run("Player.setX(100)");
    EXPECT_EQ(eval("Player.getX()"), "300.0");
    player->update();
    EXPECT_EQ(eval("Player.getX()"), "100.0");
    // transPosition writes the character's x and z at once, without waiting for an update.
    run("Player.transPosition(10, 20)");
    EXPECT_FLOAT_EQ(character().getX(), 10.0f);
    EXPECT_FLOAT_EQ(character().getZ(), 20.0f);
}

TEST_F(PlayerBinding, In3DThePositionsReadTheCharacter) {
    handler.set2DMode(false);
    // In 3D each setter shows at once, and the vertical axis is z.
    run("Player.setX(11) Player.setY(22) Player.setZ(33)");
    EXPECT_EQ(eval("Player.getX()"), "11.0");
    EXPECT_EQ(eval("Player.getY()"), "22.0");
    EXPECT_EQ(eval("Player.getVertAxis()"), "33.0");
}

TEST_F(PlayerBinding, HitPointsAreNotClampedAndRecoveryFillsThem) {
    character().getStatus()->setHpMax(12);
    // 20 is stored although the maximum is 12; only recoveryHP brings the value to the maximum.
    run("Player.setHP(20)");
    EXPECT_EQ(character().getStatus()->getHp(), 20);
    run("Player.setHP(3) Player.recoveryHP()");
    EXPECT_EQ(eval("Player.getHP()"), "12.0");
}

TEST_F(PlayerBinding, TypeSpeedAndTheFailureCode) {
    // A negative index reads as type 0, and the read also stores 0 back into the character.
    character().setIndex(-1);
    EXPECT_EQ(eval("Player.getType()"), "0.0");
    EXPECT_EQ(character().getIndex(), 0);
    run("Player.setType(PLAYER_AZUMA)");
    EXPECT_EQ(character().getIndex(), 1);
    const Vec3 before = character().getPosition();
    // setSpeed leaves the character where it was.
    run("Player.setSpeed(3, 9)");
    EXPECT_TRUE(LibHelper::equals(character().getPosition(), before));
    // Code 0 returns its integer code rather than a float.
    EXPECT_EQ(eval("PlayerFunc(0)"), "0");
}

}  // namespace
