/*
 * Tests the text the event binding generates and how its wrapper functions call EventFunc. The
 * first test builds the binding with no objects and a middle point. It checks the help ids, the
 * local codes, the middle-point constants, the count of functions and the scene guards. The second
 * test runs that text over a Lua EventFunc that records its arguments from the last one down, so
 * each case shows the order in which a wrapper passes its values and its code.
 */
#include <gtest/gtest.h>

#include <string>

#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptWrapper.h"

namespace {

// Restarting one past each hit also counts overlapping matches.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(EventScriptPrelude, HelpIdsLocalCodesTheMiddlePointAndFortyEightFunctions) {
    // Null objects are enough because only the constants text is read; the middle point fixes the
    // AREA_MIDDLE values.
    script::EventScript event(nullptr, nullptr, nullptr, Vec3(1200.5f, 0.0f, -30.25f));
    const std::string text = event.constantsText();
    EXPECT_EQ(text.rfind("SHOOT_ANGLE_HELP = 0\nLIFE_HELP = 1\n", 0), 0u);
    EXPECT_NE(text.find("PLAYER_SELECT_HELP = 9\nlocal FUNC_EVENT_SCENE_INDEX = 0\n"), std::string::npos);
    // The middle point prints with six decimals, 1200.5 as 1200.500000 and -30.25 as -30.250000,
    // and its y is not written.
    EXPECT_NE(text.find("local FUNC_EVENT_END = 39\n"
                        "local AREA_MIDDLE_X = 1200.500000\n"
                        "local AREA_MIDDLE_Z = -30.250000\n"
                        "function Scene(scene_count)\n"
                        "    EventFunc(scene_count, FUNC_EVENT_SCENE_INDEX)\n"
                        "end\n"),
              std::string::npos);
    // Each definition after the first line starts with "\nfunction ", giving 48.
    EXPECT_EQ(count(text, "\nfunction "), 48u);
    // Seven wrappers return early when IsScene() is false.
    EXPECT_EQ(count(text, "    if not IsScene() then return end\n"), 7u);
    EXPECT_EQ(text.back(), '\n');
}

// The prelude over an EventFunc that records what each wrapper passes, last argument first.
TEST(EventScriptPrelude, WrappersPassTheirValuesLastFirstThenTheCode) {
    script::ScriptWrapper lua;
    lua.open();
    script::EventScript event(nullptr, nullptr, nullptr, Vec3());
    // got is rebuilt on each call from the last argument down, each value followed by a space, and
    // the fixed 0 gives each wrapper a result.
    lua.doString("function EventFunc(...)\n    local a = {...}\n    got = ''\n"
                 "    for i = #a, 1, -1 do got = got .. tostring(a[i]) .. ' ' end\n    return 0\nend\n" +
                 event.constantsText() +
                 "function probe(f, ...) f(...) return got end\n");
    struct Case {
        const char* call;
        const char* stack;  // from -1 down
    } cases[] = {
        {"probe(FadeOut, 60, 255)", "11 60 255 "},
        {"probe(FadeIn, 30, 128)", "12 30 128 "},
        {"probe(ChangeArea, 4, 100, 200)", "14 4 100 200 "},
        {"probe(ChangeMode, 1, 0)", "15 0 1 "},
        {"probe(GiveItem, true, 1, 2, 3, 4)", "29 true 1 2 3 4 "},
        {"probe(summonBoss, 2, 7)", "19 2 7 "},
        {"probe(setBossBulletRange, 1, 5)", "21 1 5 "},
        {"probe(GiveTargetPlayerWeapon, 1, 'sword', false)", "28 1 sword false "},
        {"probe(EndEvent)", "39 "},
    };
    for (const Case& c : cases) {
        lua.doString("result = " + std::string(c.call));
        lua_getglobal(lua.getState(), "result");
        EXPECT_STREQ(lua_tostring(lua.getState(), -1), c.stack) << c.call;
        // Clears the stack so each case reads its own result at -1.
        lua_settop(lua.getState(), 0);
    }
    EXPECT_TRUE(lua.getErrors().empty());
    lua.close();
}

}  // namespace
