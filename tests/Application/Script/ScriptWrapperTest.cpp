#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "Application/Script/ScriptWrapper.h"
#include "Common/Log.h"
#include "TestSupport.h"

using script::ScriptWrapper;

namespace {

// An error text without the traceback that follows it.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class ScriptWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { lua.open(); }
    void TearDown() override { lua.close(); }

    lua_State* L() { return lua.getState(); }
    // Reads a global (nil reads as 0) and leaves the stack as it was.
    double global(const char* name) {
        lua_getglobal(L(), name);
        const double value = lua_tonumberx(L(), -1, nullptr);
        lua_settop(L(), -2);
        return value;
    }
    bool isNil(const char* expression) {
        lua_settop(L(), 0);
        lua.doString(std::string("return ") + expression + " == nil");
        const bool nil = lua.toBoolean(-1);
        lua_settop(L(), 0);
        return nil;
    }

    ScriptWrapper lua;
};

TEST_F(ScriptWrapperTest, RunningTextsRecordsLoadAndRunErrors) {
    lua.doString("");
    EXPECT_TRUE(lua.getErrors().empty());

    lua.doString("x = 1 x x");  // syntax error: nothing runs
    ASSERT_EQ(lua.getErrors().size(), 1u);
    EXPECT_EQ(lua.getErrors()[0].back(), '\n');
    EXPECT_TRUE(isNil("x"));

    lua.doString("a = 1 error('boom') b = 2");  // the statements before the error stay done
    ASSERT_EQ(lua.getErrors().size(), 2u);
    EXPECT_NE(lua.getErrors()[1].find("boom"), std::string::npos);
    EXPECT_NE(lua.getErrors()[1].find("stack traceback:"), std::string::npos) << "with the Lua traceback";
    EXPECT_TRUE(kwlog::containsForTesting("boom")) << "and in the log";
    EXPECT_EQ(global("a"), 1.0);
    EXPECT_TRUE(isNil("b"));

    lua.doString("error({})");  // an error value that is no text records an empty line
    EXPECT_EQ(lua.getErrors().back(), "\n");

    lua.doString("return 5, 6");  // results stay on the stack
    EXPECT_EQ(lua.toInteger(-1), 6);
}

TEST_F(ScriptWrapperTest, CallsByNameAndReferencePassArgumentsAndEmptyTheStack) {
    lua.doString("function f(...) n = select('#', ...) a, b = ... end function bad() error('bad') end");
    lua.callGlobal("f");
    EXPECT_EQ(global("n"), 0.0);
    lua.callGlobal("f", {3, 7});
    EXPECT_EQ(global("n"), 2.0);
    EXPECT_EQ(global("a"), 3.0);
    EXPECT_EQ(global("b"), 7.0);
    EXPECT_EQ(lua_gettop(L()), 0);

    const int ref = lua.refGlobal("f");
    EXPECT_GE(ref, 0);
    lua.callRef({9}, ref);
    EXPECT_EQ(global("a"), 9.0);
    EXPECT_EQ(lua_gettop(L()), 0);

    lua.callGlobal("bad");
    lua.callRef({}, lua.refGlobal("bad"));
    ASSERT_EQ(lua.getErrors().size(), 1u);  // the same message twice folds into one entry
    EXPECT_EQ(lua.getErrorRepeats()[0], 2);
    EXPECT_EQ(lua_gettop(L()), 0);
}

// A call through a reference that holds no function records Lua's error for calling nil,
// named with the script's file and the function when the caller gives them; repeats fold.
// A global the script does not define is still skipped.
TEST_F(ScriptWrapperTest, CallsThroughMissingReferencesRecordNamedErrors) {
    const int ref = lua.refGlobal("undefined");
    EXPECT_EQ(ref, -1);
    lua_pushnumber(L(), 1);
    for (int frame = 0; frame < 3; ++frame) {
        lua.callRef({1, 2}, ref, "/Script/BossBullet/Boss1/at1.lua", "Bullet_process");
        lua.callRef({}, LUA_NOREF);
        lua.callGlobal("undefined", {1});
    }
    const auto errors = lua.getErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "/Script/BossBullet/Boss1/at1.lua: Bullet_process is not defined (attempt to call a nil value)\n");
    EXPECT_EQ(errors[1], "attempt to call a nil value\n");
    EXPECT_EQ(lua.getErrorRepeats(), (std::vector<int>{3, 3}));
    EXPECT_EQ(lua_gettop(L()), 0);
}

// A file's chunk is named after its path and its lines are the file's own, whatever
// text runs before it in the same chunk.
TEST_F(ScriptWrapperTest, FilesAreNamedByPathAndCountTheirOwnLines) {
    const std::string prefix = "local FUNC_A = 1\nfunction helper()\n    return FUNC_A\nend\n";
    lua.doFile(prefix, "a = helper()\n\nfunction f()\n    local x = nil\n    return x.y\nend\n", "/Script/t.lua");
    EXPECT_EQ(global("a"), 1.0) << "the prefix's locals reach its functions";
    lua.callGlobal("f");
    lua.doFile(prefix, "x = 1\ny = = 2\n", "/Script/bad.lua");
    const auto errors = lua.getErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(firstLine(errors[0]), "/Script/t.lua:5: attempt to index a nil value (local 'x')");
    EXPECT_EQ(errors[1].rfind("/Script/bad.lua:2:", 0), 0u) << errors[1];
}

// With a line map, a chunk's errors give the file's lines: the message's place, each place of
// the traceback, in the error list and on standard error, for syntax errors too. Other files'
// places stay as they are.
TEST_F(ScriptWrapperTest, ErrorsReadTheFilesLinesThroughItsLineMap) {
    kwtest::takeLogText();
    // Lines 2 and 3 of the text were made for line 2 of the file.
    const std::vector<int> lines = {1, 2, 2, 3, 4, 5, 6};
    lua.doFile({}, "function g()\nfor i = 0, 1 do\n\nlocal x = nil\nreturn x.y\nend end\n", "/Script/m.lua", lines);
    lua.doFile({}, "function h() g() end\n", "/Script/other.lua");
    lua.callGlobal("h");
    lua.doFile({}, "x = 1\n\ny = = 2\n", "/Script/bad.lua", {1, 1, 2, 3});
    const auto errors = lua.getErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(firstLine(errors[0]), "/Script/m.lua:4: attempt to index a nil value (local 'x')");
    EXPECT_NE(errors[0].find("/Script/m.lua:4: in function 'g'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("/Script/other.lua:1: in function"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1].rfind("/Script/bad.lua:2:", 0), 0u) << errors[1];
    const std::string log = kwtest::takeLogText();
    EXPECT_NE(log.find("/Script/m.lua:4: attempt"), std::string::npos) << log;
    EXPECT_EQ(log.find("/Script/m.lua:5"), std::string::npos) << log;

    // A file loaded again without a map counts its lines as they are.
    lua.clearErrors();
    lua.doFile({}, "local x = nil\nreturn x.y\n", "/Script/m.lua");
    lua.doFile({}, "local x = nil\n\n\nreturn x.y\n", "/Script/am.lua", {1, 1, 1, 1});
    ASSERT_EQ(lua.getErrors().size(), 2u);
    EXPECT_EQ(firstLine(lua.getErrors()[0]), "/Script/m.lua:2: attempt to index a nil value (local 'x')");
    EXPECT_EQ(firstLine(lua.getErrors()[1]), "/Script/am.lua:1: attempt to index a nil value (local 'x')");
}

TEST_F(ScriptWrapperTest, StackReadsConvertAndOutOfRangeReadsAsNil) {
    lua_settop(L(), 0);
    lua_pushnil(L());
    lua.pushNumber(2.9);
    lua.pushNumber(-2.9);
    lua.pushInteger(0);
    lua_pushstring(L(), "12.5");
    lua.pushNumber(1e300);
    lua.pushNumber(-1e300);
    lua_pushnumber(L(), 0.0 / 0.0);
    EXPECT_EQ(lua.toInteger(-7), 2);
    EXPECT_EQ(lua.toInteger(-6), -2);
    EXPECT_EQ(lua.toInteger(-8), 0);
    EXPECT_TRUE(lua.toBoolean(-5));  // 0 is true in Lua
    EXPECT_FALSE(lua.toBoolean(-8));
    EXPECT_FLOAT_EQ(lua.toFloat(-4), 12.5f);
    EXPECT_EQ(lua.toInteger(-4), 12);
    EXPECT_EQ(lua.toString(-8), "");
    EXPECT_EQ(lua.toString(-4), "12.5");
    EXPECT_EQ(lua.toInteger(-3), 2147483647);
    EXPECT_EQ(lua.toInteger(-2), -2147483647 - 1);
    EXPECT_TRUE(std::isinf(lua.toFloat(-3)));
    EXPECT_EQ(lua.toInteger(-1), 0);
    // Beyond the stack: nothing is read.
    EXPECT_EQ(lua.toInteger(-9), 0);
    EXPECT_EQ(lua.toString(-40), "");
    EXPECT_FALSE(lua.toBoolean(9));
    lua.pushBoolean(true);
    EXPECT_TRUE(lua.toBoolean(-1));
    lua.pushFloat(0.5f);
    EXPECT_EQ(lua.toString(-1), "0.5");
}

TEST_F(ScriptWrapperTest, ErrorsOfCallsCarryTheTraceback) {
    kwlog::takeForTesting();
    lua.doString("local function inner() error('deep') end\nfunction outer(n) inner() end");
    lua.callGlobal("outer", {1});
    ASSERT_EQ(lua.getErrors().size(), 1u);
    const std::string text = lua.getErrors()[0];
    EXPECT_NE(text.find(":1: deep"), std::string::npos) << text;
    EXPECT_NE(text.find("stack traceback:"), std::string::npos) << text;
    EXPECT_NE(text.find("'inner'"), std::string::npos) << text;
    EXPECT_NE(text.find(":2: in function 'outer'"), std::string::npos) << text;
    const auto logged = kwlog::takeForTesting();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].area, kwlog::Area::Script);
    EXPECT_NE(logged[0].text.find("stack traceback:"), std::string::npos);

    lua.callGlobal("outer", {1});  // a repeat is counted, not logged again
    EXPECT_EQ(lua.getErrorRepeats()[0], 2);
    EXPECT_TRUE(kwlog::takeForTesting().empty());
}

TEST_F(ScriptWrapperTest, CollectErrorRecordsOnlyWithFourValues) {
    const char* texts[] = {"a", "b", "c", "d", "e"};
    for (int count : {3, 5, 4}) {
        lua_settop(L(), 0);
        for (int i = 0; i < count; ++i) lua_pushstring(L(), texts[i]);
        lua.collectError("label->\n");
    }
    ASSERT_EQ(lua.getErrors().size(), 1u);
    EXPECT_EQ(lua.getErrors()[0], "d\n");
    lua.clearErrors();
    EXPECT_TRUE(lua.getErrors().empty());
}

TEST_F(ScriptWrapperTest, ErrorListKeepsTheNewestAndFoldsRepeats) {
    const int total = static_cast<int>(ScriptWrapper::kMaxErrors) + 10;
    for (int i = 0; i < total; ++i) lua.doString("error('e" + std::to_string(i) + "', 0)");
    auto errors = lua.getErrors();
    ASSERT_EQ(errors.size(), ScriptWrapper::kMaxErrors);
    EXPECT_EQ(firstLine(errors.front()), "e10");
    EXPECT_EQ(firstLine(errors.back()), "e" + std::to_string(total - 1));

    // A repeat of an older text moves it to the end with its count; nothing is dropped.
    lua.doString("error('e10', 0)");
    errors = lua.getErrors();
    ASSERT_EQ(errors.size(), ScriptWrapper::kMaxErrors);
    EXPECT_EQ(firstLine(errors.front()), "e11");
    EXPECT_EQ(firstLine(errors.back()), "e10");
    EXPECT_EQ(lua.getErrorRepeats().back(), 2);
}

TEST_F(ScriptWrapperTest, ScriptsCannotReachTheShellOrTheFileSystem) {
    for (const char* gone : {"io", "debug", "loadfile", "dofile", "os.execute", "os.remove", "os.rename", "os.exit",
                             "os.tmpname", "os.getenv", "os.setlocale", "package.loadlib", "package.loaded.io",
                             "package.loaded.debug"})
        EXPECT_TRUE(isNil(gone)) << gone;
    for (const char* kept : {"string.format", "math.floor", "table.insert", "os.time", "os.clock", "coroutine.wrap",
                             "require", "pcall", "load"})
        EXPECT_FALSE(isNil(kept)) << kept;

    lua.doString("r = (pcall(require, 'io') or pcall(require, 'debug') or pcall(require, 'x')) and 1 or 0");
    EXPECT_EQ(global("r"), 0.0);

    // Text chunks load; binary chunks do not, with or without an environment.
    lua.doString("local f = load('return 4') v = f()"
                 " local g = load('return y', 'c', 't', {y = 5}) w = g()"
                 " local bin = string.dump(function() return 1 end)"
                 " b1 = load(bin) == nil and 1 or 0 b2 = load(bin, 'b', 'b', {}) == nil and 1 or 0");
    EXPECT_EQ(global("v"), 4.0);
    EXPECT_EQ(global("w"), 5.0);
    EXPECT_EQ(global("b1"), 1.0);
    EXPECT_EQ(global("b2"), 1.0);
    EXPECT_TRUE(lua.getErrors().empty());

    EXPECT_TRUE(lua.loadBuffer(std::string("\x1bLua", 4), "bin"));  // binary rejected by the wrapper too
}

TEST_F(ScriptWrapperTest, LoadBufferAndPcallRecordNothing) {
    EXPECT_TRUE(lua.loadBuffer("x = = 1", "broken"));
    EXPECT_NE(lua.toString(-1).find("broken"), std::string::npos);
    EXPECT_FALSE(lua.loadBuffer("return 1, 2", "ok"));
    EXPECT_FALSE(lua.pcall());
    EXPECT_EQ(lua.toInteger(-1), 2);
    EXPECT_FALSE(lua.loadBuffer("error('x', 0)", "raise"));
    EXPECT_TRUE(lua.pcall());
    EXPECT_EQ(firstLine(lua.toString(-1)), "x");
    EXPECT_TRUE(lua.getErrors().empty());
}

// Small limits, so the runaway cases end quickly.
class ScriptLimitsTest : public ::testing::Test {
protected:
    static constexpr long long kInstructions = 2'000'000;
    static constexpr std::size_t kMemory = std::size_t(16) << 20;
    void SetUp() override { lua.open({kInstructions, kMemory}); }
    void TearDown() override { lua.close(); }
    double global(const char* name) {
        lua_getglobal(lua.getState(), name);
        const double value = lua_tonumberx(lua.getState(), -1, nullptr);
        lua_settop(lua.getState(), 0);
        return value;
    }
    // The state still runs scripts after the stopped call.
    void expectStillRunning() {
        lua.clearErrors();
        lua.doString("done = nil function ok() done = (done or 0) + 1 end");
        lua.callGlobal("ok");
        EXPECT_EQ(global("done"), 1.0);
        EXPECT_TRUE(lua.getErrors().empty());
    }
    ScriptWrapper lua;
};

TEST_F(ScriptLimitsTest, RunawayCallsEndAsScriptErrorsWithTheirTraceback) {
    const char* runaways[] = {
        "function f() while true do end end",
        "function f() local n = 0 repeat n = n + 1 until false end",
        // A pcall or a coroutine in the script cannot swallow the stop and go on.
        "function f() while true do pcall(function() while true do end end) end end",
        "function f() while true do coroutine.resume(coroutine.create(function() while true do end end)) end end",
        "function f() local function again() return pcall(again) end while true do again() end end",
        // Nor can a message handler that loops: it would run with the count off.
        "function f() for i = 1, 10 do xpcall(function() while true do end end, function() while true do end end) end "
        "while true do end end",
    };
    for (const char* text : runaways) {
        SCOPED_TRACE(text);
        lua.clearErrors();
        lua.doString(text);
        ASSERT_TRUE(lua.getErrors().empty());
        kwtest::takeLogText();
        lua.callGlobal("f");
        const std::string log = kwtest::takeLogText();
        ASSERT_EQ(lua.getErrors().size(), 1u);
        const std::string error = lua.getErrors()[0];
        EXPECT_NE(error.find("instructions in one call"), std::string::npos) << error;
        EXPECT_NE(error.find("stack traceback:\n\t"), std::string::npos) << error;
        EXPECT_NE(error.find("in function 'f'"), std::string::npos) << error;
        EXPECT_NE(log.find("script error: "), std::string::npos) << log;
        EXPECT_LE(lua.usage().instructions, kInstructions + 100'000);
        expectStillRunning();
    }
    // Finalisers run with the count off: scripts cannot set them.
    lua.clearErrors();
    lua.doString("function f() setmetatable({}, {__gc = function() while true do end end}) collectgarbage() end");
    kwtest::takeLogText();
    lua.callGlobal("f");
    kwtest::takeLogText();
    ASSERT_EQ(lua.getErrors().size(), 1u);
    EXPECT_NE(lua.getErrors()[0].find("__gc is not available to scripts"), std::string::npos);
    // A message handler still handles errors that are no stop.
    lua.clearErrors();
    lua.doString("ok, handled = xpcall(function() error('x', 0) end, function(e) return 'handled ' .. e end)");
    lua_getglobal(lua.getState(), "handled");
    EXPECT_EQ(lua.toString(-1), "handled x");
    lua_settop(lua.getState(), 0);

    // The budget is per call: many calls that are each well inside it all run.
    lua.doString("function step() local s = 0 for i = 1, 100000 do s = s + i end total = (total or 0) + 1 end");
    for (int frame = 0; frame < 60; ++frame) lua.callGlobal("step");
    EXPECT_EQ(global("total"), 60.0);
    EXPECT_TRUE(lua.getErrors().empty());
    EXPECT_GT(lua.usage().instructions, 100'000);
}

// A pass of calls in one batch: each call still has its own budget and its errors their
// traceback, calls in between (nested through bound functions too) work, and the stack
// is as it was once the batch ends.
TEST_F(ScriptLimitsTest, CallsInABatchKeepTheirBudgetAndTracebacks) {
    lua.doString(
        "count = 0 function mover(i) count = count + 1 if i == 6 then while true do end end "
        "if i == 5 then error('bad bullet') end end "
        "function heavy() local s = 0 for i = 1, 400000 do s = s + i end heavyRuns = (heavyRuns or 0) + 1 end");
    lua.registerFunction("CallHeavy", [](lua_State* state) {
        ScriptWrapper view;
        view.setState(state);
        view.callGlobal("heavy");
        return 0;
    });
    lua.doString("function viaBinding() CallHeavy() end");
    const int mover = lua.refGlobal("mover");
    lua_settop(lua.getState(), 0);
    lua_pushstring(lua.getState(), "below");
    kwtest::takeLogText();
    {
        ScriptWrapper::Batch pass(&lua);
        ScriptWrapper::Batch inner(&lua);  // a batch inside a batch changes nothing
        for (int i = 0; i < 8; ++i) lua.callRef({i}, mover);
        // Each call starts a fresh budget: together these are over it, each one is not.
        for (int i = 0; i < 8; ++i) lua.callGlobal("heavy");
        lua.callGlobal("viaBinding");
        lua.callGlobal("missing");
    }
    kwtest::takeLogText();
    // The mover runs for 0 to 6; stopped at 6, it is not run for 7.
    EXPECT_EQ(global("count"), 7.0);
    EXPECT_EQ(global("heavyRuns"), 9.0);
    const auto errors = lua.getErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bad bullet"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("instructions in one call"), std::string::npos) << errors[1];
    EXPECT_EQ(lua.getErrorRepeats(), (std::vector<int>{1, 2}));
    for (const std::string& error : errors) {
        EXPECT_NE(error.find("stack traceback:\n\t"), std::string::npos) << error;
        EXPECT_NE(error.find("in function 'mover'"), std::string::npos) << error;
    }
    ASSERT_EQ(lua.getTop(), 0) << "global() empties the stack";
    // The value under the batch stayed: checked again with a fresh one.
    lua_pushstring(lua.getState(), "below");
    { ScriptWrapper::Batch pass(&lua); lua.callRef({1}, mover); }
    ASSERT_EQ(lua.getTop(), 1);
    EXPECT_EQ(lua.toString(1), "below");
    lua_settop(lua.getState(), 0);
    expectStillRunning();
    // A batch on a wrapper without a state, or one closed while the batch was open, does nothing.
    ScriptWrapper none;
    { ScriptWrapper::Batch pass(&none); none.callRef({1}, mover); }
    {
        ScriptWrapper::Batch pass(&lua);
        lua.close();
    }
    lua.open({kInstructions, kMemory});
}

// A function stopped by a limit is not run again: its later calls fail at once and count
// on its error, so a frame after the stop costs nothing. Loading its script again makes a
// new function, which runs.
TEST_F(ScriptLimitsTest, StoppedFunctionsStayStoppedUntilTheirScriptLoadsAgain) {
    const char* bodies[] = {
        "while true do end",
        "local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        lua.clearErrors();
        const std::string script = std::string("runs = 0 function f(n) runs = runs + 1 ") + body + " end";
        lua.doString(script);
        const int ref = lua.refGlobal("f");
        kwtest::takeLogText();
        lua.callRef({0}, ref, "/Script/loop.lua", "f");
        ASSERT_EQ(lua.getErrors().size(), 1u);
        for (int frame = 1; frame <= 60; ++frame) {
            lua.callRef({frame}, ref, "/Script/loop.lua", "f");
            lua.callGlobal("f");
        }
        { ScriptWrapper::Batch pass(&lua); lua.callRef({61}, ref); }
        EXPECT_TRUE(kwtest::takeLogText().find("script error") != std::string::npos) << "logged once, at the stop";
        EXPECT_EQ(global("runs"), 1.0) << "never run again";
        ASSERT_EQ(lua.getErrors().size(), 1u);
        EXPECT_EQ(lua.getErrorRepeats()[0], 122);
        EXPECT_EQ(lua.getTop(), 0);
        EXPECT_LT(lua.usage().memoryBytes, kMemory);
        // The script loads again: its new function runs (and is stopped again).
        lua.doString(script);
        lua.callRef({0}, lua.refGlobal("f"));
        EXPECT_EQ(global("runs"), 1.0) << "reset by the load, then one run";
        int calls = 0;
        for (int repeats : lua.getErrorRepeats()) calls += repeats;
        EXPECT_EQ(calls, 123);
        expectStillRunning();
    }
}

TEST_F(ScriptLimitsTest, MemoryBombsEndAsScriptErrors) {
    const char* bombs[] = {
        "function f() local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end end",
        "function f() local s = 'x' while true do s = s .. s end end",
        "function f() return string.rep('x', 1 << 30) end",
        "function f() local t = {} while true do pcall(function() for i = 1, 1e9 do t[#t + 1] = i end end) end end",
    };
    for (const char* text : bombs) {
        SCOPED_TRACE(text);
        lua.clearErrors();
        lua.doString(text);
        kwtest::takeLogText();
        lua.callGlobal("f");
        kwtest::takeLogText();
        ASSERT_EQ(lua.getErrors().size(), 1u);
        const std::string error = lua.getErrors()[0];
        EXPECT_TRUE(error.find("MB of script memory") != std::string::npos ||
                    error.find("not enough memory") != std::string::npos ||
                    error.find("instructions in one call") != std::string::npos)
            << error;
        EXPECT_LT(lua.usage().memoryBytes, kMemory);  // the garbage is collected after the call
        expectStillRunning();
    }
}

// Lua raises a refused allocation as a bare "not enough memory" and runs no message handler:
// the error still names the file and line that asked for the memory, with the traceback,
// whichever way the game called in, and in the file's own lines when they are mapped. The
// library's own buffer errors (string.rep) are named as well.
TEST_F(ScriptLimitsTest, MemoryErrorsNameTheirFileAndLine) {
    const struct {
        const char* body;
        std::vector<int> lines;
        const char* error;
    } cases[] = {
        {"local s = 'x'\n    for i = 1, 40 do\n        s = s .. s\n    end", {},
         "/Script/bomb.lua:4: not enough memory (over 16 MB of script memory)\nstack traceback:\n\t/Script/bomb.lua:4:"
         " in function 'f'\n\t/Script/bomb.lua:7: in function </Script/bomb.lua:7>\n"},
        {"local s = string.rep('x', 1 << 23)\n    return s .. s", {},
         "/Script/bomb.lua:3: not enough memory (over 16 MB of script memory)\n"},
        {"local s = string.rep('x', 1 << 23)\n    return s .. s", {10, 11, 12, 13, 14, 15, 16},
         "/Script/bomb.lua:12: not enough memory (over 16 MB of script memory)\n"},
        {"return string.rep('x', 1 << 30)", {}, "/Script/bomb.lua:2: not enough memory for buffer allocation\n"},
    };
    for (const bool batched : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.body) + (batched ? ", batched" : ""));
            lua.clearErrors();
            lua.doFile({}, std::string("function f()\n    ") + c.body + "\nend\nfunction g() local r = f() return r end\n",
                       "/Script/bomb.lua", c.lines);
            ASSERT_TRUE(lua.getErrors().empty()) << lua.getErrors()[0];
            const int ref = lua.refGlobal("g");
            kwtest::takeLogText();
            if (batched) {
                ScriptWrapper::Batch pass(&lua);
                lua.callRef({}, ref);
            } else {
                lua.callRef({}, ref);
            }
            const std::string log = kwtest::takeLogText();
            ASSERT_EQ(lua.getErrors().size(), 1u);
            const std::string error = lua.getErrors()[0];
            EXPECT_EQ(error.substr(0, std::strlen(c.error)), c.error);
            EXPECT_NE(error.find(" in function 'f'\n"), std::string::npos) << error;
            EXPECT_NE(log.find(c.error), std::string::npos) << log;
            EXPECT_LT(lua.usage().memoryBytes, kMemory);
            expectStillRunning();
        }
    }
}

TEST(ScriptWrapperState, RegisteredFunctionsAndBorrowedStates) {
    ScriptWrapper owner;
    EXPECT_EQ(owner.getState(), nullptr);
    owner.doString("x = 1");  // no state: nothing happens
    owner.open();
    owner.registerFunction("Twice", [](lua_State* state) {
        lua_pushnumber(state, 2 * lua_tonumberx(state, 1, nullptr));
        return 1;
    });
    {
        ScriptWrapper borrowed;
        borrowed.setState(owner.getState());
        borrowed.doString("y = Twice(21)");
    }  // destroying the borrower leaves the state open
    owner.doString("return y");
    EXPECT_EQ(owner.toInteger(-1), 42);
    owner.close();
    owner.close();
    EXPECT_EQ(owner.getState(), nullptr);
}

}  // namespace
