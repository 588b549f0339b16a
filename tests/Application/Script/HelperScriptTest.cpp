/*
 * Tests the helper binding: its generated constants and prelude, difficulty and stage level, the
 * random and single-precision maths helpers, the geometry predicates and the script include
 * functions. Each test opens a fresh Lua state, binds the helper, runs its text and clears the
 * stack. The source cache and random generator are reset so cached includes and draws do not carry
 * between tests. Include tests write files under a scratch directory, then check what ran, what
 * the cache holds for each kind and what the log reports for broken, missing or refused paths. In
 * each case the including script goes on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/Script/HelperScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperSystem.h"

using script::HelperScript;
using script::ScriptSourceCache;

namespace {

class HelperScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source cache is shared by the process, so each test starts and ends with it empty.
        ScriptSourceCache::clearForTesting();
        // Resetting the generator makes the rand draws repeatable within a test.
        LibHelper::resetRandomForTesting();
        lua.open();
        helper.bindToState(lua.getState());
        lua.doString(helper.getText());
        // Stops the test if the prelude itself fails, showing the first error.
        ASSERT_TRUE(lua.getErrors().empty()) << lua.getErrors()[0];
        // Empties the stack so later reads at -1 see only their own results.
        lua_settop(lua.getState(), 0);
    }
    void TearDown() override {
        lua.close();
        ScriptSourceCache::clearForTesting();
    }
    double eval(const std::string& expression) {
        lua.doString("return " + expression);
        // lua_tonumberx yields 0 for a non-number, so an unset global such as secret_ran reads as
        // 0.
        const double value = lua_tonumberx(lua.getState(), -1, nullptr);
        lua_settop(lua.getState(), 0);
        return value;
    }
    bool truth(const std::string& expression) {
        lua.doString("return " + expression);
        const bool value = lua.toBoolean(-1);
        lua_settop(lua.getState(), 0);
        return value;
    }

    // Include paths such as /Script/x.lua resolve under this directory's resource folder.
    kwtest::ScratchDir dir;
    GameMasterHandler handler{nullptr};
    // Declared after handler, since members start in declaration order and the helper takes the
    // handler's address.
    HelperScript helper{&handler};
    script::ScriptWrapper lua;
};

TEST_F(HelperScriptTest, TextHoldsGlobalCodesDirectionsAndPrelude) {
    const std::string text = helper.getText();
    // The helper codes are globals, and the direction constants and the dofile definition follow
    // them directly.
    EXPECT_TRUE(text.starts_with("FUNC_HELPER_DIFFICULTY = 0\nFUNC_HELPER_RANDOM = 1\n"));
    EXPECT_NE(text.find("FUNC_HELPER_INCLUDE_WORD = 15\nMOTION_2D_ANGLE_R_000 = 0\nMOTION_2D_ANGLE_R_090 = 2\n"
                        "MOTION_2D_ANGLE_R_180 = 4\nMOTION_2D_ANGLE_R_270 = 6\nfunction dofile(file)"),
              std::string::npos);
    // No local appears before the dofile definition, so every constant in that part is global.
    EXPECT_EQ(text.substr(0, text.find("function dofile(")).find("local "), std::string::npos);
    EXPECT_EQ(eval("F_HALF_X + DEF_BOSS_X + F_HALF_Y"), 960 + 960 + 540);
    // PI2 is twice 3.141592, not a full-precision pi.
    EXPECT_DOUBLE_EQ(eval("PI2"), 3.141592 * 2);
    EXPECT_EQ(eval("NOT_TRANS_STATE + P2_MAX_X + MOTION_2D_ANGLE_R_270"), -1 + 1890 + 6);
}

TEST_F(HelperScriptTest, DifficultyAndStageLevel) {
    // At difficulty 2, stageLevel picks its third argument, 3; at difficulty 5 no argument matches
    // and it returns -1.
    handler.setDifficulty(2);
    EXPECT_EQ(eval("difficulty()"), 2);
    EXPECT_EQ(eval("stageLevel(1, 2, 3, 4)"), 3);
    handler.setDifficulty(5);
    EXPECT_EQ(eval("stageLevel(1, 2, 3, 4)"), -1);
    EXPECT_EQ(eval("HelperFunc(FUNC_HELPER_MISSPELT)"), 5);  // an undefined code reads as 0
    // With no arguments the code reads as 0 too, giving the difficulty.
    EXPECT_EQ(eval("HelperFunc()"), 5);
    EXPECT_EQ(eval("crush(1, 2)"), 7);
    // An unknown code 99 does nothing, and the call returns the top value, the code itself.
    EXPECT_EQ(eval("HelperFunc(1, 2, 99)"), 99);
    EXPECT_TRUE(lua.getErrors().empty());
}

TEST_F(HelperScriptTest, RandomDrawsFromTheGlobalGeneratorInSteps) {
    EXPECT_EQ(eval("rand(0)"), 0.0);
    LibHelper::resetRandomForTesting();
    const int a = LibHelper::random(10000);
    LibHelper::resetRandomForTesting();
    // rand(5) maps a draw a in 0..9999 to a*10/10000 - 5; a = 2500, for instance, gives -2.5, and
    // the casts follow the same float-then-double order so the match is exact.
    const float expected = static_cast<float>(static_cast<double>(static_cast<float>(a) * 10.0f) / 10000.0 - 5.0);
    EXPECT_EQ(eval("rand(5)"), expected);
    for (int i = 0; i < 200; ++i) {
        const double v = eval("rand(5)");
        EXPECT_LE(std::fabs(v), 5.0);
        // Since a*10/10000 is a/1000, every result falls on a step of 0.001.
        EXPECT_NEAR(v * 1000.0, std::round(v * 1000.0), 1e-3);
    }
}

TEST_F(HelperScriptTest, SinglePrecisionMathsAndUtilities) {
    // Each helper computes in float, so it equals the float function widened to double.
    EXPECT_EQ(eval("sin_(1)"), static_cast<double>(std::sin(1.0f)));
    EXPECT_EQ(eval("cos_(1)"), static_cast<double>(std::cos(1.0f)));
    EXPECT_EQ(eval("sqrt(2)"), static_cast<double>(std::sqrt(2.0f)));
    EXPECT_EQ(eval("atan2(1, 2)"), static_cast<double>(std::atan2(1.0f, 2.0f)));
    EXPECT_EQ(eval("atan2(0, 0)"), 0.0);
    EXPECT_EQ(eval("fabs_(-2.5)"), 2.5);
    // A negative root gives NaN rather than a script error.
    EXPECT_TRUE(std::isnan(eval("sqrt(-1)")));
    EXPECT_EQ(eval("HelperFunc(FUNC_HELPER_ATAN2)"), 0.0);  // too few values read as 0
    // The negative time -1 does not match, 20 matches an interval of 10 from 0, and 21 does not.
    EXPECT_FALSE(truth("isInterval(-1, 10, 9)"));
    EXPECT_TRUE(truth("isInterval(20, 10, 0)"));
    EXPECT_FALSE(truth("isInterval(21, 10, 0)"));
    // between includes both ends.
    EXPECT_TRUE(truth("between(5, 5, 5)"));
    EXPECT_FALSE(truth("between(6, 5, 5)"));
    // Point (3, 4) lies exactly 5 from the origin, so at radius 5 both circle tests are false;
    // each test is strict.
    EXPECT_FALSE(truth("hitOutCircle(0, 0, 3, 4, 5)"));
    EXPECT_FALSE(truth("hitInCircle(0, 0, 3, 4, 5)"));
    EXPECT_TRUE(truth("hitInCircle(0, 0, 3, 4, 6) and hitOutCircle(0, 0, 3, 4, 4)"));
    EXPECT_EQ(eval("x_dt(10, 0, 5) + y_dt(1, 0, 5)"), 16.0);
    EXPECT_EQ(eval("delta(3, 7) + p_sub"), 8.0);
    EXPECT_EQ(eval("homing(0, 0, 1, 1)"), static_cast<double>(std::atan2(1.0f, 1.0f)));
    // Param3 returns three values and Param4's second is 2, so 3 + 2 = 5.
    EXPECT_EQ(eval("select('#', Param3(1, 2, 3)) + select(2, Param4(1, 2, 3, 4))"), 5.0);
    EXPECT_EQ(eval("num(4) + knd(1) + t1(2) + VH(3)"), 10.0);
    EXPECT_DOUBLE_EQ(eval("timeOfBackAngle(PI2 / 4)"), 4.0);
    EXPECT_DOUBLE_EQ(eval("timeOfRotationBack(PI, 2)"), 4.0);
}

TEST_F(HelperScriptTest, IncludesRunCachedTextsPerKind) {
    dir.write("resource/Script/count.lua", "count = (count or 0) + 1");
    lua.doString("dofile('/Script/count.lua')");
    // The first include ran the file and cached its text; this rewrite is ignored, so count
    // reaches 2, not 100.
    dir.write("resource/Script/count.lua", "count = 100");  // the second include runs the cached text
    lua.doString("dofile('/Script/count.lua')");
    EXPECT_EQ(eval("count"), 2.0);

    // A missing file does not stop the script that includes it.
    lua.doString("dofile('/Script/none.lua') after_missing = 1");
    EXPECT_EQ(eval("after_missing"), 1.0);

    // This text is not valid Lua as written, yet the talk include sets talked, so this kind
    // changes its text before running it and caches it in slot 6.
    dir.write("resource/Script/talk.lua", "brow:talked = 1");
    lua.doString("dofile_talk('/Script/talk.lua')");
    EXPECT_EQ(eval("talked"), 1.0);
    EXPECT_EQ(ScriptSourceCache::slot(6).paths.size(), 1u);

    // The boss bullet include turns Bullet::process into Bullet_process and, at difficulty 1,
    // returns 2 from the 1:2:3:4 list.
    dir.write("resource/Script/boss.lua", "function Bullet::process(t) return 1:2:3:4 end");
    handler.setDifficulty(1);
    lua.doString("dofile_boss_bullet('/Script/boss.lua') level = Bullet_process(0)");
    EXPECT_EQ(eval("level"), 2.0);

    // A broken include is not recorded and the including script goes on.
    dir.write("resource/Script/broken.lua", "x = = 1");
    dir.write("resource/Script/raise.lua", "error('raised')");
    // A parse error and a raised error each end only their own include, and neither is kept in the
    // wrapper's error list.
    lua.doString("dofile_word('/Script/broken.lua') dofile_timeline('/Script/raise.lua') went_on = 1");
    EXPECT_EQ(eval("went_on"), 1.0);
    EXPECT_TRUE(lua.getErrors().empty());
}

TEST_F(HelperScriptTest, BrokenIncludesAreReportedWithPathAndLine) {
    dir.write("resource/Script/broken.lua", "a = 1\nx = = 1\n");
    dir.write("resource/Script/raise.lua", "\n\nerror('raised')");
    struct Case {
        const char* script;
        std::vector<std::string> expected;  // in the report
    };
    const Case cases[] = {
        {"dofile_word('/Script/broken.lua')", {"script error: ", "/Script/broken.lua:2:"}},
        {"dofile_timeline('/Script/raise.lua')", {"/Script/raise.lua:3: raised", "stack traceback:"}},
        {"\n dofile('/Script/none.lua')", {"]:2: cannot include \"/Script/none.lua\": ", "missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Drains the log so each case reads only its own output.
        kwtest::takeLogText();
        lua.doString(std::string(c.script) + " went_on = 1");
        const std::string log = kwtest::takeLogText();
        for (const std::string& part : c.expected) EXPECT_NE(log.find(part), std::string::npos) << log;
        EXPECT_EQ(eval("went_on"), 1.0);
        // Resets went_on so the next case shows the script ran on again.
        lua.doString("went_on = nil");
    }
    EXPECT_TRUE(lua.getErrors().empty());  // reported, not recorded
}

TEST_F(HelperScriptTest, IncludePathsStayInsideTheDataFolder) {
    dir.write("secret.lua", "secret_ran = 1");
    dir.write("resource/Script/a.lua", "a_ran = 1");
    // Each path is refused by its form alone, before any file lookup, so the log gives no
    // "missing" reason.
    const char* refused[] = {
        "/../secret.lua",
        "/../../../../etc/os-release",
        "/Script/../../secret.lua",
        "/x/./dat/y.lua",  // once ended the process
        "Script/a.lua",
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        kwtest::takeLogText();
        lua.doString(std::string("dofile('") + path + "') went_on = 1");
        const std::string log = kwtest::takeLogText();
        EXPECT_NE(log.find(std::string("cannot include \"") + path + "\": "), std::string::npos) << log;
        EXPECT_EQ(log.find("missing"), std::string::npos) << log;  // the reason is the path itself
        EXPECT_EQ(eval("went_on"), 1.0);
        lua.doString("went_on = nil");
    }
    // secret.lua never ran; its unset global reads as 0.
    EXPECT_EQ(eval("secret_ran"), 0.0);
    // . and .. segments that stay inside the folder are accepted.
    lua.doString("dofile('/Script/../Script/./a.lua')");
    EXPECT_EQ(eval("a_ran"), 1.0);
    EXPECT_TRUE(lua.getErrors().empty());
}

TEST_F(HelperScriptTest, MinionOperatorIncludeRuleFindsItsLoader) {
    dir.write("resource/Script/main.lua", "@Include[#MINION_OPERATOR](\"/Script/op.lua\")");
    dir.write("resource/Script/op.lua", "@MinionScriptMovers(0)->Stage[1]\nop_loaded = 1");
    dir.write("resource/Script/shoot.lua", "function PlayerShoot::process(c) return c end");
    // The op.lua include runs the file with its mover line expanded, and the player-shoot operator
    // loader turns PlayerShoot::process into PlayerShoot_process, so shot is 7.
    lua.doString("dofile('/Script/main.lua') dofile_operator('/Script/op.lua')"
                 " dofile_player_shoot_operator('/Script/shoot.lua') shot = PlayerShoot_process(7)");
    EXPECT_TRUE(lua.getErrors().empty());
    EXPECT_EQ(eval("op_loaded"), 1.0);
    EXPECT_EQ(eval("shot"), 7.0);
    EXPECT_EQ(ScriptSourceCache::slot(5).paths.size(), 1u);  // one entry, shared by both loaders
    // The cached text holds Move1_0(index), so the cache stores the expanded text rather than the
    // file as written.
    EXPECT_NE(ScriptSourceCache::slot(5).texts[0].find("Move1_0(index)"), std::string::npos);
}

TEST_F(HelperScriptTest, CallsReadTheStateTheyAreCalledWith) {
    // From a coroutine, and with the shared wrapper pointing elsewhere.
    script::GameObjectScript::createWrapper();
    // A freshly created wrapper has no state.
    EXPECT_EQ(script::GameObjectScript::getWrapper()->getState(), nullptr);
    // sqrt runs inside a coroutine, whose state is neither the main one nor the wrapper's null
    // state, and still returns 4, so helper calls use the state Lua passes them.
    lua.doString("local co = coroutine.wrap(function(v) coroutine.yield(sqrt(v)) end) root = co(16)");
    EXPECT_EQ(eval("root"), 4.0);
    // Binding again points the shared wrapper at this state.
    helper.bindToState(lua.getState());
    EXPECT_EQ(script::GameObjectScript::getWrapper()->getState(), lua.getState());
}

}  // namespace
