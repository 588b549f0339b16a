/*
 * Checks the Lua boss bindings against the boss pool: indexes outside the pool, a cursor that
 * getters move and setters use, hit points, the search by kind, sub-bosses and 2D moves. Each test
 * runs Lua text through run and reads results either with eval or straight from the pool through
 * boss(i).
 */
#include <cmath>

#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "BindingScene.h"

namespace {

class BossBinding : public bindingtest::BindingScene {
protected:
    // Reads slot i of the pool directly. i is not range-checked, so it must be inside the pool.
    obj::GOCEBoss& boss(int i) { return *bosses->getBosses()[static_cast<std::size_t>(i)]; }
};

TEST_F(BossBinding, AnIndexOutsideThePoolYieldsTheCode) {
    // Out-of-range indexes such as 7 and -1 return an integer code, so tostring prints it with no
    // decimal point, unlike the float results of real getters.
    EXPECT_EQ(eval("Boss.getX(7)"), "5");  // the code argument itself
    EXPECT_EQ(eval("Boss.isFlag(7)"), "4");
    EXPECT_EQ(eval("Boss.getHp(-1)"), "10");
    EXPECT_EQ(eval("BossFunc()"), "nil");  // code 0 with nothing under it
    // Boss-kind names are globals holding integers.
    EXPECT_EQ(eval("N08_EX_TU_AZUMA_LV_1"), "8");
    EXPECT_EQ(eval("FUNC_BOSS_X"), "nil");  // codes are locals of the linking chunk
}

TEST_F(BossBinding, GettersSelectAndSettersActOnTheCursor) {
    // summon puts the cursor on slot 2, so each setter that follows writes to boss 2.
    run("Boss.summon(2) Boss.setX(100) Boss.setY(200) Boss.setZ(300) Boss.setSize(2) Boss.setState1(7)");
    EXPECT_TRUE(boss(2).isActive());
    EXPECT_TRUE(LibHelper::equals(boss(2).getPosition(), Vec3(100, 200, 300)));
    // A getter also moves the cursor, so getX(1) makes the following setY act on boss 1.
    run("Boss.getX(1) Boss.setY(55)");
    EXPECT_FLOAT_EQ(boss(1).getY(), 55.0f);
    EXPECT_EQ(eval("Boss.isFlag(2)"), "true");
    // The BossId readers use the cursor, which isFlag(2) has just moved back to slot 2.
    EXPECT_EQ(eval("BossId.z()"), "300.0");
    EXPECT_EQ(eval("BossId.state1()"), "7.0");
    EXPECT_EQ(eval("BossId.size()"), "2.0");
    // setId moves the cursor without a getter, so setFlag(false) turns boss 2 off.
    run("BossId.setId(2) Boss.setFlag(false)");
    EXPECT_FALSE(boss(2).isActive());
}

TEST_F(BossBinding, HitPointsSetBothAndClearTheDamage) {
    run("Boss.summon(0) Boss.setHp(300)");
    // Damage is dealt from C++ so the next setHp can be seen to clear it. A maximum of 300 with 40
    // damage becomes 120 hp, a maximum of 120 and 0 damage.
    boss(0).getHealthPoint()->damage(40);
    run("Boss.setHp(120)");
    EXPECT_EQ(boss(0).getHealthPoint()->getHp(), 120);
    EXPECT_EQ(boss(0).getHealthPoint()->getHpMax(), 120);
    EXPECT_EQ(boss(0).getHealthPoint()->getDamage(), 0);
    // The maximum is read-only: a set yields its code and changes nothing.
    EXPECT_EQ(eval("BossFunc(999, 0, true, 11)"), "11");
    EXPECT_EQ(eval("Boss.getHpMax(0)"), "120.0");
}

TEST_F(BossBinding, SubBossIsActivatedTwiceAndTypeIndexSearchesEverySlot) {
    run("summonSubBoss(N04_CS_MIYAKO, 3)");
    EXPECT_TRUE(boss(3).isActive());
    EXPECT_EQ(boss(3).getIndex(), 3);
    EXPECT_EQ(eval("boss_number"), "3");
    // After a reset every boss is kind 0, live or not: slot 0 answers.
    EXPECT_EQ(eval("Boss.getTypeIndex(N01_MS_SHIZUKU)"), "0.0");
    // getX(4) moves the cursor to slot 4, so setType(3) gives boss 4 kind 3.
    run("Boss.getX(4) Boss.setType(3)");
    EXPECT_EQ(eval("Boss.getTypeIndex(3)"), "3.0");
    // -1.0 means no slot holds that kind.
    EXPECT_EQ(eval("Boss.getTypeIndex(6)"), "-1.0");
    run("Boss.setX(10)");  // the cursor is -1: nothing moves
    for (int i = 0; i < 5; ++i) EXPECT_NE(boss(i).getX(), 10.0f);
    run("desummonBoss(3)");  // a reset boss is kind 0 again
    EXPECT_FALSE(boss(3).isActive());
    // Once slot 3 is reset to kind 0, the search for kind 3 reaches boss 4, which was given that
    // kind above.
    EXPECT_EQ(bosses->getTypeIndex(3), 4);
}

TEST_F(BossBinding, MovesStartTheMover) {
    run("Boss.summon(0) Boss.setX(960) Boss.setY(240) Boss.setMove2D(1060, 240, 10)");
    EXPECT_TRUE(boss(0).getMover2D()->isMoving());
    // Ten mover updates cover the 10 frames given to setMove2D, taking x from 960 to 1060.
    for (int i = 0; i < 10; ++i) boss(0).getMover2D()->update();
    EXPECT_NEAR(boss(0).getX(), 1060.0f, 0.01f);
}

TEST_F(BossBinding, RandomMovesStayInsideTheBoxAndDropTheDistanceFraction) {
    // Each seed is set twice, before each move, so both moves draw the same random numbers from
    // different start points.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        LibHelper::resetRandomForTesting(seed);
        run("Boss.summon(0) Boss.setX(960) Boss.setY(240) Boss.setRandomMove2D(0, 0, 1920, 1080, 100, 30)");
        // From y 240 a full 100 fits inside the 1920 by 1080 box in any direction, so the distance
        // stays 100.
        EXPECT_FLOAT_EQ(boss(0).getMover2D()->getDistance(), 100.0f) << seed;
        EXPECT_EQ(boss(0).getMover2D()->getFrames(), 30);
        boss(0).getMover2D()->stop();

        LibHelper::resetRandomForTesting(seed);
        // From y 50 a full step can leave the box. The move either drops to distance 0 with 0
        // frames, or keeps an angle for which 50 + 100·sin(angle) stays above 0.
        run("Boss.setX(960) Boss.setY(50) Boss.setRandomMove2D(0, 0, 1920, 1080, 100, 30)");
        const float angle = boss(0).getMover2D()->getAngle();
        const float distance = boss(0).getMover2D()->getDistance();
        if (distance == 0.0f)
            EXPECT_EQ(boss(0).getMover2D()->getFrames(), 0) << seed;
        else
            EXPECT_GT(50.0 + 100.0 * std::sin(angle), 0.0) << seed;
        boss(0).getMover2D()->stop();
    }
    // A distance of 2.9 comes back as 2.0, so the fraction is dropped before the move starts.
    run("Boss.setX(960) Boss.setY(540) Boss.setRandomMove2D(0, 0, 1920, 1080, 2.9, 30)");
    EXPECT_FLOAT_EQ(boss(0).getMover2D()->getDistance(), 2.0f);
}

TEST_F(BossBinding, WeaponCustomStoresTheDashFramesAndKeepsTheCursor) {
    run("call_weapon(9)");  // outside the pool: nothing
    EXPECT_FALSE(weapons->isWeaponActive());
    // call_weapon_custom(2, 20) stores 20 on boss 2, leaves the cursor on 2 and starts the weapon.
    run("call_weapon_custom(2, 20)");
    EXPECT_FLOAT_EQ(boss(2).getWeaponCustom(), 20.0f);
    EXPECT_EQ(eval("boss_number"), "2");
    EXPECT_TRUE(weapons->isWeaponActive());
}

}  // namespace
