#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/MinionOperatorScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "GameScene.h"
#include "SampleTree.h"

namespace {

// Processor time of this thread, in milliseconds: what an update costs, whatever else
// the machine runs meanwhile.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The sample game's fresh scene, with script files of its own put into its copy of the tree.
class ScriptFaultGame : public kwtest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        script::ScriptSourceCache::clearForTesting();
        attack = find<act::BossBulletAction>();
        linker = find<act::ScriptLinkerAction>();
        ASSERT_TRUE(attack && linker);
        lua().clearErrors();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        script::ScriptSourceCache::clearForTesting();
    }
    script::ScriptWrapper& lua() { return *linker->getScriptWrapper(); }

    // Story 9's first attack, from the given file; updates until it runs.
    void startAttack(const std::string& text) {
        script::ScriptSourceCache::clearForTesting();
        restest::replaceSampleFile(act::BossBulletAction::scriptPath(9, 1).substr(1), text);
        attack->setBulletRange(1, 1);
        attack->startBossBullet(9);
        for (int i = 0; i < 40 && attack->getState() != 2; ++i) actions->updateAll();
        ASSERT_EQ(attack->getState(), 2);
    }
    // The errors whose text holds `part`.
    std::vector<std::pair<std::string, int>> errorsWith(const std::string& part) {
        std::vector<std::pair<std::string, int>> found;
        const auto texts = lua().getErrors();
        const auto repeats = lua().getErrorRepeats();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].find(part) != std::string::npos) found.emplace_back(texts[i], repeats[i]);
        return found;
    }

    act::BossBulletAction* attack = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
};

// A Bullet_process that loops for ever or allocates without end is stopped once; the attack
// goes on by its own rules, each later frame's call fails at once and counts on the error,
// and those frames cost what frames without a script cost. The error names the line.
TEST_F(ScriptFaultGame, ARunawayBulletProcessIsStoppedOnceAndLaterFramesStayCheap) {
    const char* bodies[] = {"while true do end", "local t = {} while true do t[#t + 1] = {count} end",
                            "local s = \"x\" for i = 1, 40 do s = s .. s end"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        lua().clearErrors();
        startAttack(std::string("function Bullet_init() set_time(30) end\n"
                                "function Bullet_process(count)\n    ") +
                    body + "\nend\n");
        actions->updateAll();  // the stop
        ASSERT_EQ(errorsWith("script stopped").size() + errorsWith("not enough memory").size(), 1u);
        double slowest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const double before = threadMillis();
            actions->updateAll();
            slowest = std::max(slowest, threadMillis() - before);
        }
        EXPECT_LT(slowest, 10.0) << "milliseconds of update";
        EXPECT_EQ(attack->getState(), 2) << "the attack runs on to its time limit";
        const auto errors = lua().getErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("/Script/BossBullet/Boss9/at1.lua:3:"), std::string::npos) << errors[0];
        EXPECT_GE(lua().getErrorRepeats()[0], 61);
        attack->setState(0);
    }
}

// A minion operator's callback that loops is stopped the same way.
TEST_F(ScriptFaultGame, ALoopingMinionCallbackIsStoppedOnce) {
    restest::replaceSampleFile("Script/MinionOperator/fault.lua",
                               "function MinionMover(stage, index) while true do end end\n"
                               "function MinionBullet(stage, index) moved = (moved or 0) + 1 end\n"
                               "function LaunchedShot(stage, index) end\nfunction LaunchedLaser(stage, index) end\n");
    script::MinionOperatorScript minion(&lua());
    minion.loadScript("/Script/MinionOperator/fault.lua");
    minion.process(1, 0);
    double slowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const double before = threadMillis();
        minion.process(1, 0);
        slowest = std::max(slowest, threadMillis() - before);
    }
    EXPECT_LT(slowest, 10.0);
    const auto stopped = errorsWith("script stopped");
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].second, 61);
    EXPECT_NE(stopped[0].first.find("/Script/MinionOperator/fault.lua:1:"), std::string::npos) << stopped[0].first;
    lua().doString("return moved");
    EXPECT_EQ(lua().toInteger(-1), 61) << "the operator's other callback still runs";
    lua_settop(lua().getState(), 0);
}

// An attack without Bullet_process and an event without EventScene each record one error
// naming the file and the function; the trans calls an attack file leaves out stay silent.
TEST_F(ScriptFaultGame, MissingEntryPointsRecordOneNamedErrorEach) {
    startAttack("function Bullet_init() set_time(30) end\n");
    for (int i = 0; i < 10; ++i) actions->updateAll();
    auto missing = errorsWith("Bullet_process is not defined");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].first,
              "/Script/BossBullet/Boss9/at1.lua: Bullet_process is not defined (attempt to call a nil value)\n");
    EXPECT_GE(missing[0].second, 10);
    attack->setState(0);

    restest::replaceSampleFile("Script/Event/fault.lua", "function NotTheScene() end\n");
    auto* events = find<act::EventAreaAction>();
    ASSERT_NE(events, nullptr);
    events->runEventScript("/Script/Event/fault.lua", Vec3(0, 0, 0));
    for (int i = 0; i < 5; ++i) actions->updateAll();
    missing = errorsWith("EventScene is not defined");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].first, "/Script/Event/fault.lua: EventScene is not defined (attempt to call a nil value)\n");
    EXPECT_EQ(lua().getErrors().size(), 2u) << "nothing else, no trans call of the attack";
    events->endEvent();
}

// An error on line 7 of an attack file is reported as that file's line 7, in the error
// list and on standard error.
TEST_F(ScriptFaultGame, AnAttackErrorNamesItsFileAndLine) {
    kwtest::takeLogText();
    startAttack("function Bullet_init() set_time(30) end\n"
                "\n"
                "-- a comment\n"
                "function Bullet_process(count)\n"
                "    local shots = nil\n"
                "    if count >= 0 then\n"
                "        return shots.first\n"
                "    end\n"
                "end\n");
    actions->updateAll();
    const auto errors = lua().getErrors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string where = "/Script/BossBullet/Boss9/at1.lua:7: attempt to index a nil value (local 'shots')";
    EXPECT_EQ(errors[0].rfind(where, 0), 0u) << errors[0];
    EXPECT_NE(kwtest::takeLogText().find(where), std::string::npos);
    attack->setState(0);
}

// A minion operator file whose include and table expand into many lines, and the file it
// includes, whose loop header adds one: each error names its own file and the line in it.
TEST_F(ScriptFaultGame, MinionOperatorErrorsNameTheLineInTheirFile) {
    kwtest::takeLogText();
    restest::replaceSampleFile("Script/MinionOperation/Stage1/Bullet/at_0.lua",
                               "@Loop(2){\n"
                               "    counted = (counted or 0) + 1\n"
                               "}\n"
                               "local shots = nil\n"
                               "first = shots.first\n");
    restest::replaceSampleFile("Script/MinionOperator/lines.lua",
                               "@IncludeMinionBullet(0)->Stage[1]\n"
                               "function Moves(stage_id, index)\n"
                               "    @MinionScriptMovers(20)->Stage[1]\n"
                               "end\n"
                               "function MinionMover(stage_id, index) end\n"
                               "function MinionBullet(stage_id, index)\n"
                               "    local shots = nil\n"
                               "    return shots.first\n"
                               "end\n"
                               "function LaunchedShot(stage, index) end\nfunction LaunchedLaser(stage, index) end\n");
    script::MinionOperatorScript minion(&lua());
    minion.loadScript("/Script/MinionOperator/lines.lua");
    minion.process(1, 0);
    const auto errors = lua().getErrors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string nilShots = ": attempt to index a nil value (local 'shots')";
    const std::string operatorWhere = "/Script/MinionOperator/lines.lua:8" + nilShots;
    EXPECT_EQ(errors[0].rfind(operatorWhere, 0), 0u) << errors[0];
    const std::string log = kwtest::takeLogText();
    EXPECT_NE(log.find(operatorWhere), std::string::npos) << log;
    EXPECT_NE(log.find("/Script/MinionOperation/Stage1/Bullet/at_0.lua:5" + nilShots), std::string::npos) << log;
    lua().doString("return counted");
    EXPECT_EQ(lua().toInteger(-1), 2) << "the included file ran its loop";
    lua_settop(lua().getState(), 0);
}

}  // namespace
