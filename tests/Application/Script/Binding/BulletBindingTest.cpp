/*
 * Tests the four bullet script bindings and the Lua text the linker joins from them, on a real Lua
 * state over a scratch tree that holds a stub bullet library. The fixture adds only the bullet and
 * linker actions, and startAll links and runs every text. Table tests run their rows in order,
 * each row running setup text and then comparing one expression's tostring value, so every row
 * sees the pool state and number globals left by the rows before it. The last test parses the
 * texts to check that each one uses only the code constants it declares, and that the joined chunk
 * still loads.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <regex>
#include <set>
#include <string>

#include "Application/Component/GOScriptComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/Binding/GOBBendLaserScript.h"
#include "Application/Script/Binding/GOBLaserScript.h"
#include "Application/Script/Binding/GOBPlayerShootScript.h"
#include "Application/Script/Binding/GOBShotScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

namespace {

// A hand-built scene: the bullet pools and the script linker on a real Lua state.
class BulletBindings : public ::testing::Test {
protected:
    void SetUp() override {
        script::ScriptSourceCache::clearForTesting();
        // The stub library only counts its runs in a global, which the first test reads back.
        dir.write("resource/Script/Library/Object/Bullet/BulletProp.lua", "bullet_prop_runs = (bullet_prop_runs or 0) + 1\n");
        // 2D mode is set before startAll. The 3D test switches it off afterwards, and the bindings
        // then act in 3D.
        handler.set2DMode(true);
        bullets = actions.addAction<act::BulletAction>();
        linker = actions.addAction<act::ScriptLinkerAction>();
        actions.startAll();
        ASSERT_TRUE(lua().getErrors().empty()) << lua().getErrors()[0];
    }
    void TearDown() override { script::ScriptSourceCache::clearForTesting(); }

    script::ScriptWrapper& lua() { return *linker->getScriptWrapper(); }
    // The value of a Lua expression as text (tostring), nil included.
    std::string eval(const std::string& expression) {
        lua_State* s = lua().getState();
        lua_settop(s, 0);
        lua().doString("return tostring(" + expression + ")");
        EXPECT_TRUE(lua().getErrors().empty()) << expression << ": " << lua().getErrors()[0];
        const std::string value = lua().toString(-1);
        lua_settop(s, 0);
        return value;
    }
    void run(const std::string& text) {
        lua().doString(text);
        ASSERT_TRUE(lua().getErrors().empty()) << lua().getErrors()[0];
        lua_settop(lua().getState(), 0);
    }
    // These accessors read slot i with no range check, so i must be inside that pool.
    obj::GOBulletShot& shot(int i) { return *bullets->getShotAction()->getShots()[static_cast<std::size_t>(i)]; }
    obj::GOBulletLaser& laser(int i) { return *bullets->getLaserAction()->getLasers()[static_cast<std::size_t>(i)]; }
    obj::GOBulletBendLaser& bend(int i) {
        return *bullets->getBendLaserAction()->getBendLasers()[static_cast<std::size_t>(i)];
    }
    obj::GOBulletPlayerShoot& playerShot(int i) {
        return *bullets->getPlayerShootAction()->getPlayerShots()[static_cast<std::size_t>(i)];
    }

    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BulletAction* bullets = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
};

TEST_F(BulletBindings, LinkingRegistersTheFunctionsAndRunsTheTextsOnce) {
    // Each binding registers one global dispatch function, so type() of each name must be
    // function.
    for (const char* name : {"HelperFunc", "ShotFunc", "LaserFunc", "BendLaserFunc", "PlayerShootFunc"})
        EXPECT_EQ(eval(std::string("type(") + name + ")"), "function") << name;
    EXPECT_EQ(eval("bullet_prop_runs"), "2");  // Shot and PlayerShoot both load the library
    EXPECT_EQ(eval("BULLET_IMAGE_MEGA"), "0");
    EXPECT_EQ(eval("BULLET_IMAGE_NORMAL"), "12");
    // Three constants checked in one eval, which add up to 13.
    EXPECT_EQ(eval("CL_ORIGINAL + BOUND_AREA_LEFT + NEEDLE_SHOT"), "13");
    // The code constants are locals of their block: scripts never see them.
    EXPECT_EQ(eval("FUNC_SHOT_X"), "nil");
    EXPECT_EQ(eval("shot_number"), "-1");
    // The helper, the sound, item, player, minion and boss bindings, four bullet
    // bindings and the seven scene-gated ones.
    EXPECT_EQ(linker->getScriptComponent()->size(), 17u);
}

// One table row: setup is run first, then expression is evaluated and compared with expected as
// text.
struct Snippet {
    const char* setup;
    const char* expression;
    const char* expected;
};

TEST_F(BulletBindings, ShotSnippets) {
    // The rows share one pool. Spawns hand out slots from the top, 7999 and then 7998, and
    // getX(2.7) moves the cursor to slot 2. setType(-3) reads back 0, and the camera weights 0.9
    // and -1.5 read back as 0.0 and -1.0. After clear(7999) frees that slot, the next spawn
    // returns 7999 again. A result with no decimal point is an integer code, not a value.
    const Snippet table[] = {
        {"", "Shot.getX(8000)", "3"},                     // outside the pool: the code comes back
        {"", "Shot.getX(-1)", "3"},
        {"", "Shot.spawn()", "7999.0"},
        {"", "shot_number", "7999.0"},
        {"", "Shot.spawn()", "7998.0"},
        {"Shot.getX(2.7) Shot.setX(40)", "Shot.getX(2)", "40.0"},
        {"Shot.getX(5)", "Shot.getX(5)", "0.0"},
        {"Shot.getX(4) Shot.setSize(1)", "Shot.getSize(4)", "1.0"},
        {"Shot.getX(4) Shot.setType(-3)", "Shot.getType(4)", "0.0"},
        {"Shot.getX(4) Shot.setColor(77)", "Shot.getColor(4)", "77.0"},
        {"Shot.getX(4) Shot.setCameraAngleWeight(0.9)", "Shot.getCameraAngleWeight(4)", "0.0"},
        {"Shot.getX(4) Shot.setCameraAngleWeight(-1.5)", "Shot.getCameraAngleWeight(4)", "-1.0"},
        {"Shot.getX(4) ShotFunc(0, shot_number, 0, FUNC_SHOT_HIDE)", "Shot.isHide(4)", "false"},
        {"Shot.getX(4) Shot.setHide(0)", "Shot.isHide(4)", "true"},
        {"", "ShotFunc()", "nil"},
        {"", "Shot.isFlag(7999)", "true"},
        {"", "Shot.clear(7999)", "26"},
        {"", "Shot.isFlag(7999)", "false"},
        {"", "Shot.spawn()", "7999.0"},
    };
    for (const Snippet& row : table) {
        run(row.setup);
        EXPECT_EQ(eval(row.expression), row.expected) << row.setup << " | " << row.expression;
    }
    // Shows that the rows' setters reached the C++ objects, not only the Lua side.
    EXPECT_EQ(shot(2).getX(), 40.0f);
    EXPECT_EQ(shot(4).getColor(), 77);
}

TEST_F(BulletBindings, ShotIn3DWritesZAndScalesTheSize) {
    handler.set2DMode(false);
    run("id = Shot.create(100, 200, BULLET_IMAGE_RICE, CL_RED, 3, 0.5, 1)");
    EXPECT_EQ(eval("id"), "7999.0");
    obj::GOBulletShot& s = shot(7999);
    EXPECT_TRUE(s.isActive());
    // In 3D the second create argument, 200, lands in z, and size 0.5 reads back as 1.5.
    EXPECT_EQ(s.getY(), 280.0f);
    EXPECT_EQ(s.getZ(), 200.0f);
    EXPECT_EQ(s.getSize(), 1.5f);
    EXPECT_EQ(s.getIndex(), 21);
    EXPECT_EQ(eval("Shot.getSize(7999)"), "1.5");
    // In 3D, setZ writes the object's y, so getY returns 9 after setZ(9).
    run("Shot.getX(7999) Shot.setZ(9)");
    EXPECT_EQ(eval("Shot.getY(7999)"), "9.0");
}

TEST_F(BulletBindings, ShotCreateInAFullPoolWritesNothing) {
    auto& pool = *bullets->getShotAction();
    // Acquires slots until the pool reports -1, which leaves every slot taken.
    while (pool.acquire() >= 0) {
    }
    // Every x is marked with -5, so the check below shows that the failed create wrote into no
    // slot.
    for (int i = 0; i < act::ShotAction::kShots; ++i) shot(i).setX(-5.0f);
    EXPECT_EQ(eval("Shot.create(1, 2, 3, 4, 5, 6, 7)"), "-1.0");
    EXPECT_EQ(eval("shot_number"), "-1.0");
    for (int i = 0; i < act::ShotAction::kShots; ++i) ASSERT_EQ(shot(i).getX(), -5.0f) << i;
}

TEST_F(BulletBindings, LaserSnippets) {
    // For lasers, getZ only sets laser_number and returns nil, and setZ writes nothing, so x of
    // slot 5 stays 0. The .. row joins two floats as text, 3.0 and 4.0, giving 3.04.0.
    // setAllColor(6) sets both colours, so their sum is 12. Integer results are codes for
    // operations with nothing behind them, and clear frees the slot.
    const Snippet table[] = {
        {"", "Laser.spawn()", "3999.0"},
        {"", "Laser.getZ(5)", "nil"},
        {"", "laser_number", "5"},
        {"Laser.setZ(7)", "Laser.getX(5)", "0.0"},
        {"", "Laser.create(10, 20, 3, 4, 5, 0.25, 1)", "3998.0"},
        {"", "Laser.isCollision(3998)", "false"},
        {"", "Laser.getBodyType(3998) .. Laser.getBodyColor(3998)", "3.04.0"},
        {"Laser.getX(3998) Laser.setAllColor(6)", "Laser.getColor(3998) + Laser.getBodyColor(3998)", "12.0"},
        {"", "Laser.getCount(3998)", "0.0"},
        {"", "LaserFunc(0, 3998, false, 5)", "5"},     // size has no operation
        {"", "LaserFunc(3998, false, 24)", "24"},       // nor bound-no-angle
        {"", "Laser.clear(3998)", "27"},
        {"", "Laser.isFlag(3998)", "false"},
    };
    for (const Snippet& row : table) {
        run(row.setup);
        EXPECT_EQ(eval(row.expression), row.expected) << row.setup << " | " << row.expression;
    }
}

TEST_F(BulletBindings, BendLaserSnippets) {
    // A nil code counts as spawn, so BendLaserFunc() takes slot 0 and spawn then takes 1. Bend
    // lasers are handed out from the bottom, unlike shots and lasers. setLength keeps the value
    // between 0 and 4096, so -1 reads 0 and 1e9 reads 4096. getType and clear return nil and clear
    // leaves slot 1 live, so the next create takes slot 2.
    const Snippet table[] = {
        {"", "BendLaserFunc()", "0.0"},  // a nil code is code 0, spawn
        {"", "BendLaser.spawn()", "1.0"},
        {"BendLaser.getX(1) BendLaser.setLength(30)", "BendLaser.getLength(1)", "30.0"},
        {"BendLaser.getX(1) BendLaser.setLength(0)", "BendLaser.getLength(1)", "0.0"},
        {"BendLaser.getX(1) BendLaser.setLength(-1)", "BendLaser.getLength(1)", "0.0"},
        {"BendLaser.getX(1) BendLaser.setLength(1e9)", "BendLaser.getLength(1)", "4096.0"},
        {"BendLaser.getX(1) BendLaser.setZ(5) BendLaser.setType(5)", "BendLaser.getType(1)", "nil"},
        {"", "BendLaser.clear(1)", "nil"},
        {"", "BendLaser.isFlag(1)", "true"},
        {"", "BendLaser.create(5, 6, 12, 2, 3, 0, 1)", "2.0"},
    };
    for (const Snippet& row : table) {
        run(row.setup);
        EXPECT_EQ(eval(row.expression), row.expected) << row.setup << " | " << row.expression;
    }
    // setZ changed nothing on the bend laser.
    EXPECT_EQ(bend(1).getZ(), 0.0f);
    // create's third argument, 12, is stored as the length.
    EXPECT_EQ(bend(2).getLength(), 12);
}

TEST_F(BulletBindings, PlayerShootSnippets) {
    const Snippet table[] = {
        {"", "PlayerShoot.spawn(0, 0, 0.5, 12, 2.9, 3.7, 1, 4)", "0.0"},
        {"", "PlayerShoot.getType(0)", "2.0"},
        {"", "PlayerShoot.getState1(0) + PlayerShoot.getMoveType(0)", "5.0"},
        {"PlayerShoot.getX(0) PlayerShoot.setMoveType(2)", "PlayerShoot.getMoveType(0)", "2.0"},
        {"PlayerShoot.getX(0) PlayerShoot.setRota(true) PlayerShoot.setShine(true)", "PlayerShoot.isRota(0)", "15"},
        {"", "PlayerShoot.clear(0)", "24"},
        {"", "PlayerShoot.isFlag(0)", "true"},
        {"", "PlayerShoot.spawn(0, 0, 0, 0, 0, 0, 0, 0)", "1.0"},
    };
    for (const Snippet& row : table) {
        run(row.setup);
        EXPECT_EQ(eval(row.expression), row.expected) << row.setup << " | " << row.expression;
    }
    EXPECT_EQ(playerShot(0).getPower(), 3);
    EXPECT_FLOAT_EQ(playerShot(0).getSpeed(), 12.0f);
}

// Every name a text declares as local, and every FUNC_ name it uses.
std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    // A set drops repeats, so a name that appears many times counts once.
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

TEST_F(BulletBindings, TextsKeepToTheirOwnCodesAndTheChunkStaysLoadable) {
    act::BulletAction* b = bullets;
    const std::string texts[] = {script::GOBShotScript(b).getText(), script::GOBLaserScript(b).getText(),
                                 script::GOBBendLaserScript(b).getText(), script::GOBPlayerShootScript(b).getText()};
    // declared captures only names after local, while used captures every FUNC_ name, the declared
    // ones included. Each text's used set must therefore lie inside its own declared set.
    const std::regex declared(R"(local (FUNC_\w+))"), used(R"((FUNC_\w+))");
    std::size_t locals = 0;
    for (const std::string& text : texts) {
        const auto own = matches(text, declared);
        locals += own.size();
        for (const std::string& name : matches(text, used)) EXPECT_TRUE(own.contains(name)) << name;
    }
    // The texts declare 27, 28, 19 and 25 distinct code locals, in the order of texts.
    EXPECT_EQ(locals, 27u + 28u + 19u + 25u);
    // Golden pieces of each text.
    EXPECT_TRUE(texts[0].starts_with("dofile('/Script/Library/Object/Bullet/BulletProp.lua')\nCL_RED = 0\n"));
    EXPECT_NE(texts[0].find("BULLET_IMAGE_NORMAL = 12\nBULLET_IMAGE_SCALY = 18\n"), std::string::npos);
    EXPECT_NE(texts[0].find("function Shot.setResreveAngle(angle)\n    ShotFunc(angle, shot_number, true, "
                            "FUNC_SHOT_RESERVE_ANGLE)\nend\nfunction Shot.getResreveAngle(id)\n    shot_number = id\n"
                            "    return ShotFunc(id, false, FUNC_SHOT_RESERVE_ANGLE)\nend\n"),
              std::string::npos);
    EXPECT_NE(texts[0].find("    Shot.setState1(state)\n    Shot.setSize(1)\n    return search_num\nend\n"),
              std::string::npos);
    EXPECT_TRUE(texts[1].starts_with("local FUNC_SHOT_FAILD_FUNCTION = 0\nlocal FUNC_LASER_SPAWN = 1\n"));
    EXPECT_NE(texts[1].find("local FUNC_LASER_BOUND_NO_ANGLE = 24\nlocal FUNC_LASER_THROW_FIELD_COUNT = 23\n"),
              std::string::npos);
    EXPECT_NE(texts[1].find("function Laser.getZ(id)\n    laser_number = id\n    return nil\nend\n"),
              std::string::npos);
    EXPECT_TRUE(texts[2].starts_with("local FUNC_BEND_LASER_SPAWN = 0\n"));
    // The bend-laser text has no image constants, and the player-shot text has no create.
    EXPECT_EQ(texts[2].find("BULLET_IMAGE_"), std::string::npos);
    EXPECT_NE(texts[3].find("function PlayerShoot.id()\n    return pl_shoot_number\nend\n"
                            "function PlayerShoot.spawn(x, y, angle, speed, type, power, move_type, state)\n"),
              std::string::npos);
    EXPECT_EQ(texts[3].find("PlayerShoot.create"), std::string::npos);

    // The joined chunk with another text of 80 locals after it still loads.
    std::string extra;
    // Lua allows at most 200 active locals in one function. These 80 extra locals in a trailing
    // block load only if the joined chunk leaves room under that limit.
    for (int i = 0; i < 80; ++i) extra += "local EXTRA_" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    const std::string joined = linker->getScriptComponent()->getText() + "do\n" + extra + "end\n";
    // A false result from loadBuffer means the chunk compiled.
    EXPECT_FALSE(lua().loadBuffer(joined, "joined"));
    // The load leaves its result on the stack, which is emptied before the test ends.
    lua_settop(lua().getState(), 0);
}

}  // namespace
