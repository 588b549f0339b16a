/*
 * Tests the system object actions: the invoke list's delayed calls and slot reuse, the order in
 * which the script linker closes its Lua state and deletes bound scripts, and scenes that load
 * pattern and minion operator scripts from a scratch data tree. The ScriptedScene fixture clears
 * the script source cache around each test. Each test writes its script files first, then calls
 * build() to add and start the bullet, linker and rood actions. After that, tests drive the
 * actions by hand and read Lua globals or the linker's error list. ProbeScript reports through two
 * file-level globals, which the test must set before the linker is destroyed.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Application/Component/GOScriptComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/GameObjectScript.h"
#include "Application/Script/PlayerShootPatternScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

namespace {

// The adds hand out slots 0, 1 and 2 in order. The expected runs show that a function added with a
// delay of n frames runs once, on update n + 1, counting updates from 1: slot 2 (30) runs at 31,
// slot 1 (60) at 61 and slot 0 (120) at 121.
TEST(InvokeListAction, SlotsRunAfterTheirFramesAndIdleOnesAreReused) {
    act::InvokeListAction list(nullptr);
    std::vector<std::pair<int, int>> runs;  // (slot, update)
    int update = 0;
    const int frames[] = {120, 60, 30};
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(list.add([&runs, &update, slot] { runs.emplace_back(slot, update); }, frames[slot]), slot);
    for (update = 1; update <= 121; ++update) list.update();
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{2, 31}, {1, 61}, {0, 121}}));
    // After all three have run, their slots are idle, and the next add is expected to get slot 0
    // back.
    EXPECT_EQ(list.add([] {}, 5), 0);
    // Slot 7 was never handed out, and cancelling it must not disturb anything. Cancelling slot 0
    // before its five frames pass leaves it inactive.
    list.cancel(7);
    list.cancel(0);
    EXPECT_FALSE(list.isActive(0));
}

// The first function has a delay of 0 and adds 100 more while the update pass is running it. The
// size then counts that first entry plus the 100 added. After a second update, each added function
// has run once.
TEST(InvokeListAction, AFunctionAddingWhileThePassRunsIsSafe) {
    act::InvokeListAction list(nullptr);
    int ran = 0;
    list.add(
        [&] {
            for (int i = 0; i < 100; ++i) list.add([&ran] { ++ran; }, 0);
        },
        0);
    list.update();
    EXPECT_EQ(list.size(), 101);
    list.update();
    EXPECT_EQ(ran, 100);
}

// A binding that notes when Lua calls it and, when deleted, whether the state was closed by then.
std::vector<std::string> probeJournal;
// The test sets this from the linker before destroying the actions, so the destructor below can
// read whether the state had been closed by the time of deletion.
script::ScriptWrapper* probeWrapper = nullptr;

// The journal entries record the order of two events: Lua calling ProbeFunc, and the script being
// deleted.
class ProbeScript : public script::GameObjectScript {
public:
    // Dereferences probeWrapper, so it must still point at a live wrapper when the script is
    // deleted.
    ~ProbeScript() override {
        probeJournal.push_back(probeWrapper->getState() == nullptr ? "deleted, state closed" : "deleted, state open");
    }
    void bindToState(lua_State* state) override { lua_register(state, "ProbeFunc", &ProbeFunc); }
    // Returns no results to Lua. It also serves as the __gc finaliser below, where the argument
    // Lua passes is ignored.
    static int ProbeFunc(lua_State*) {
        probeJournal.push_back("called");
        return 0;
    }
};

// Only the linker is added and started. Resetting the actions destroys it, and the expected
// journal is the finaliser's call first, then the deletion seen with the state already closed.
TEST(ScriptLinkerAction, TheStateClosesBeforeAnyBindingIsDeleted) {
    kwtest::ScratchDir dir;
    // The scratch tree gets a one-newline library file before the linker starts.
    dir.write("resource/Script/Library/Object/Bullet/BulletProp.lua", "\n");
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    auto actions = std::make_unique<component::ObjectActionComponent>(&handler);
    auto* linker = actions->addAction<act::ScriptLinkerAction>();
    actions->startAll();
    probeJournal.clear();
    probeWrapper = linker->getScriptWrapper();
    // The script is added after startAll, so it is bound to the open state by hand on the next
    // line.
    auto* probe = linker->getScriptComponent()->addScript<ProbeScript>();
    probe->bindToState(probeWrapper->getState());
    // A finaliser of a live global runs only while the state closes; the binding it calls must
    // still be there (set from C: scripts may not set finalisers).
    probeWrapper->doString("probe_anchor = {}");
    lua_State* state = probeWrapper->getState();
    // Stack trace: probe_anchor at 1, a new metatable at 2, ProbeFunc at 3. setfield pops the
    // function into the metatable's __gc, setmetatable pops the metatable onto probe_anchor, and
    // settop empties the stack.
    lua_getglobal(state, "probe_anchor");
    lua_newtable(state);
    lua_getglobal(state, "ProbeFunc");
    lua_setfield(state, -2, "__gc");
    lua_setmetatable(state, -2);
    lua_settop(state, 0);
    // Destroying the component tears down the linker. Closing its state runs the finaliser
    // ("called"), and the script's deletion follows.
    actions.reset();
    EXPECT_EQ(probeJournal, (std::vector<std::string>{"called", "deleted, state closed"}));
}

// A scene of pools, linker and minion operator, with script files in a scratch data tree.
class ScriptedScene : public ::testing::Test {
protected:
    // Cleared on both sides so that sources cached in one test cannot be served in the next.
    void SetUp() override { script::ScriptSourceCache::clearForTesting(); }
    void TearDown() override { script::ScriptSourceCache::clearForTesting(); }
    // Must run after the test has written its script files, because startAll starts the actions
    // with whatever the scratch tree holds then. 2D mode is set before the start.
    void build() {
        dir.write("resource/Script/Library/Object/Bullet/BulletProp.lua", "\n");
        handler.set2DMode(true);
        bullets = actions.addAction<act::BulletAction>();
        linker = actions.addAction<act::ScriptLinkerAction>();
        rood = actions.addAction<act::RoodAction>();
        actions.startAll();
    }
    script::ScriptWrapper& lua() { return *linker->getScriptWrapper(); }
    // Joins every recorded error; an empty result means none were recorded.
    std::string errors() {
        std::string all;
        for (const auto& e : lua().getErrors()) all += e;
        return all;
    }
    // lua_tonumberx with a null flag yields 0 for a missing or non-numeric global. The stack is
    // emptied afterwards so that later checks start clean.
    double global(const char* name) {
        lua_State* s = lua().getState();
        lua_getglobal(s, name);
        const double v = lua_tonumberx(s, -1, nullptr);
        lua_settop(s, 0);
        return v;
    }

    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::BulletAction* bullets = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
    act::RoodAction* rood = nullptr;
};

// The count passed to the script runs on across both kinds of call. Two normal calls see 0 and 1,
// and the slow call sees 2, stored as 102. The expected sum is 0 + 1000 + 102 = 1102.
TEST_F(ScriptedScene, PatternCountRunsAcrossNormalAndSlowCalls) {
    dir.write("resource/Script/PlayerShootPattern/operator.lua",
              "seen = {}\n"
              "function PlayerShootProcess(count) seen[#seen + 1] = count end\n"
              "function PlayerShootSlowProcess(count) seen[#seen + 1] = 100 + count end\n");
    build();
    bullets->getPlayerShootAction()->loadScript();
    auto pattern = bullets->getPlayerShootAction()->getPatternScript();
    ASSERT_TRUE(pattern);
    pattern->process(false);
    pattern->process(false);
    pattern->process(true);
    // The returned value stays on top of the stack for toInteger(-1), so the stack is cleared
    // right after reading it.
    lua().doString("return seen[1] * 10000 + seen[2] * 1000 + seen[3]");
    EXPECT_EQ(lua().toInteger(-1), 0 * 10000 + 1 * 1000 + 102);
    lua_settop(lua().getState(), 0);
    EXPECT_EQ(errors(), "");
}

// With only the slow function defined, two slow calls neither reach the script nor advance the
// count.
TEST_F(ScriptedScene, OnlyASlowPatternFiresNothing) {
    dir.write("resource/Script/PlayerShootPattern/operator.lua",
              "fired = 0\nfunction PlayerShootSlowProcess(count) fired = fired + 1 end\n");
    build();
    bullets->getPlayerShootAction()->loadScript();
    auto pattern = bullets->getPlayerShootAction()->getPatternScript();
    pattern->process(true);
    pattern->process(true);
    EXPECT_EQ(global("fired"), 0);
    EXPECT_EQ(pattern->getCount(), 0);
}

// Four shots start at (500, 500) in state 1. selfOff has state2 1, selfClear has state2 2, and
// quiet is switched to state -1. Shot.setX and Shot.setFlag take no id. The steered shot moving to
// 501 shows that setX acts on the shot currently handed to the script.
TEST_F(ScriptedScene, LaunchedShotSteersShotsAndMaySafelyClearThem) {
    dir.write("resource/Script/MinionOperation/operator.lua",
              "calls = 0\n"
              "function LaunchedShot(stage, id)\n"
              "    calls = calls + 1\n"
              "    Shot.getX(id)\n"
              "    Shot.setX(Shot.getX(id) + 1)\n"
              "    if Shot.getState2(id) == 1 then Shot.setFlag(false) end\n"
              "    if Shot.getState2(id) == 2 then Shot.clear(id) end\n"
              "end\n");
    build();
    // The rood update loads the minion operator script, after which hasScript reports true.
    rood->update();
    ASSERT_TRUE(rood->hasScript());
    act::ShotAction& pool = *bullets->getShotAction();
    const int steered = pool.acquire(), selfOff = pool.acquire(), selfClear = pool.acquire(), quiet = pool.acquire();
    for (int s : {steered, selfOff, selfClear, quiet}) {
        pool.getShots()[static_cast<std::size_t>(s)]->setPosition(Vec3(500, 500, 0));
        pool.getShots()[static_cast<std::size_t>(s)]->setState(1);
    }
    pool.getShots()[static_cast<std::size_t>(selfOff)]->setState2(1);
    pool.getShots()[static_cast<std::size_t>(selfClear)]->setState2(2);
    pool.getShots()[static_cast<std::size_t>(quiet)]->setState(-1);
    // Three calls are expected, because quiet in state -1 is not passed to the script. The free
    // count is an 8000-slot pool less the four acquired plus two freed: selfOff by clearing its
    // flag, and selfClear by Shot.clear inside the call.
    bullets->update();
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(global("calls"), 3);
    EXPECT_EQ(pool.getShots()[static_cast<std::size_t>(steered)]->getX(), 501.0f);
    EXPECT_EQ(pool.getShots()[static_cast<std::size_t>(quiet)]->getX(), 500.0f);
    // Each freed slot stands on the stack once.
    EXPECT_EQ(pool.getFreeSlots().size(), 8000u - 2u);
    // Freed in slot order during the pass, so the higher one is on top.
    EXPECT_EQ(pool.acquire(), selfOff);
    EXPECT_EQ(pool.acquire(), selfClear);
}

// With no operator file, the rood still reports a script after its update, and an active shot
// passes through a bullet update still active.
TEST_F(ScriptedScene, NoOperatorFileLoadsNothing) {
    build();
    rood->update();
    EXPECT_TRUE(rood->hasScript());
    const int s = bullets->getShotAction()->acquire();
    bullets->getShotAction()->getShots()[static_cast<std::size_t>(s)]->setPosition(Vec3(500, 500, 0));
    bullets->update();
    EXPECT_TRUE(bullets->getShotAction()->getShots()[static_cast<std::size_t>(s)]->isActive());
}

}  // namespace
