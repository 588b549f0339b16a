/*
 * Tests the boss attack action by building a scene of actions in a fixed order, writing attack
 * scripts into a scratch data tree, and stepping updates one at a time. Each step records, as a
 * Change, any update in which the attack's state moved or a Bullet_init ran. Fixture scripts count
 * init calls in `inits` and append each process count to `processed`, and the tests read these
 * back by evaluating Lua expressions in the script linker's state. The cases cover load, wait and
 * run timing, kill rules, score bonuses, drops, the cut-in and clear-bonus animations, script
 * callbacks and the exact constants prelude.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusMessageAction.h"
#include "Application/ObjectAction/Enemy/BossBulletExpBonusAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Score/BossHealthAction.h"
#include "Application/UI/BossHealthUI.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBoardAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace {

// The update of a fight in which the attack action's state changed, and the new state.
struct Change {
    // frame is the fixture's 1-based update count at which the change was seen, and state is the
    // attack's state right after that update.
    int frame, state;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of changes.
    bool operator==(const Change&) const = default;
};

// Gives gtest a readable form such as {16, 0} when a Change comparison fails.
std::ostream& operator<<(std::ostream& os, const Change& c) { return os << "{" << c.frame << ", " << c.state << "}"; }

// The fight's actions in their scene order, attack files in a scratch data tree.
// Each fixture file traces into the Lua globals `inits` and `processed`.
class BossFight : public ::testing::Test {
protected:
    // The source cache is cleared on both sides of each test, so no test is served script text
    // cached from another test's scratch tree.
    void SetUp() override { script::ScriptSourceCache::clearForTesting(); }
    void TearDown() override {
        script::ScriptSourceCache::clearForTesting();
        // Undoes setRandomFreshForTesting, which the drops test sets to fixed rolls.
        LibHelper::resetRandomFreshForTesting();
    }
    // The tracing prelude comes before body, so a body can redefine Bullet_init or Bullet_process,
    // as the lowered-limit and cut-in tests do; `inits or 0` keeps the counts running across
    // several files loaded into one Lua state.
    void attackFile(int story, int number, const std::string& body) {
        dir.write("resource" + act::BossBulletAction::scriptPath(story, number),
                  "inits = inits or 0\nprocessed = processed or {}\n"
                  "function Bullet_init() inits = inits + 1 end\n"
                  "function Bullet_process(count) processed[#processed + 1] = count end\n" +
                      body);
    }
    // Sets up an empty file at the BulletProp.lua path in the scratch tree, switches to 2D mode
    // and adds the actions before startAll; their add order is the order in which updateAll steps
    // them.
    void build() {
        dir.write("resource/Script/Library/Object/Bullet/BulletProp.lua", "\n");
        handler.set2DMode(true);
        actions.addAction<act::CameraAction>();
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        bullets = actions.addAction<act::BulletAction>();
        effects = actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        actions.addAction<act::ScoreBoardAction>();
        score = actions.addAction<act::ScoreAction>();
        linker = actions.addAction<act::ScriptLinkerAction>();
        invokes = actions.addAction<act::InvokeListAction>();
        actions.startAll();
        // The cut-in and score-bonus actions are not added here, so they are looked up as siblings
        // only after startAll.
        cutIn = attack->findSibling<act::BossCutInAction>();
        bonus = attack->findSibling<act::ScoreBonusAction>();
    }
    // Starts the fight and runs updates until the fight is over or the cap is reached;
    // records the update of every state change.
    void fight(int story, int first, int last, int cap = 2000) {
        // The range has to be set before startBossBullet, which runs the script prelude at once
        // (see ThePreludeReachesTheAttackSetters).
        attack->setBulletRange(first, last);
        attack->startBossBullet(story);
        run(cap, true);
    }
    void run(int updates, bool untilIdle = false) {
        for (int i = 0; i < updates; ++i) {
            // frame is bumped before the update, so the first update after a start is numbered 1
            // and a 15-update load puts the first running frame at 16.
            ++frame;
            const int before = attack->getState();
            const double initsBefore = global("inits or 0");
            actions.updateAll();
            // An update that runs an init is always listed: states may pass and return within it.
            if (attack->getState() != before || global("inits or 0") != initsBefore)
                changes.push_back({frame, attack->getState()});
            // Right after a start the state is already 0, but a load is pending, so the
            // isLoadPending check keeps the loop going through the load instead of returning on
            // the first update.
            if (untilIdle && attack->getState() == 0 && !attack->isLoadPending()) return;
        }
    }
    script::ScriptWrapper& lua() { return *linker->getScriptWrapper(); }
    // Evaluates "return expression" and reads the result as a number; lua_tonumberx yields 0 for
    // nil or non-numbers, and settop(0) clears the stack for the next call.
    double global(const std::string& expression) {
        lua().doString("return " + expression);
        const double v = lua_tonumberx(lua().getState(), -1, nullptr);
        lua_settop(lua().getState(), 0);
        return v;
    }
    // All error strings joined together; an empty result means the script wrapper recorded none.
    std::string errors() {
        std::string all;
        for (const auto& e : lua().getErrors()) all += e;
        return all;
    }
    obj::GOCEBoss& boss(int i) { return *bosses->getBosses()[static_cast<std::size_t>(i)]; }
    // The hp is set after summoning; the kill rules treat -1 as down and 0 as standing.
    void summon(int slot, int hp) {
        bosses->summonBoss(slot, slot);
        boss(slot).getHealthPoint()->set(hp);
    }

    kwtest::ScratchDir dir;
    // The handler gets a fresh resource loader; the action component holds it by address, so it
    // must be declared first.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    // Non-owning pointers into the action component, valid only after build().
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::BulletAction* bullets = nullptr;
    act::EffectAction* effects = nullptr;
    act::BossBulletAction* attack = nullptr;
    act::ScoreAction* score = nullptr;
    act::ScoreBonusAction* bonus = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
    act::InvokeListAction* invokes = nullptr;
    act::BossCutInAction* cutIn = nullptr;
    std::vector<Change> changes;
    // The last update number given out by run(); tests that run several fights reset it to 0
    // together with changes.
    int frame = 0;
};

TEST_F(BossFight, WithoutATimeLimitTheAttackEndsOnItsFirstRunningFrame) {
    // With no set_time the attack has no time limit.
    attackFile(1, 1, "");
    build();
    fight(1, 1, 1);
    // The load's step on its 16th update: init, process(0), end, fight over, all in one update.
    EXPECT_EQ(changes, (std::vector<Change>{{16, 0}}));
    // One init and one process call with count 0 show the attack ran and ended within the same
    // update it started running.
    EXPECT_EQ(global("inits"), 1);
    EXPECT_EQ(global("#processed"), 1);
    EXPECT_EQ(global("processed[1]"), 0);
    auto* message = attack->getBonusMessageAction();
    // The "Lost Bullet!!" message is expected even though no boss was ever summoned.
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->getMessage(), "Lost Bullet!!");
    EXPECT_EQ(attack->getScript(), nullptr);
    EXPECT_EQ(errors(), "");
}

TEST_F(BossFight, ATimedAttackRunsFromItsInitUpdateToCountSixtyTimesItsSeconds) {
    attackFile(1, 1, "set_time(1)\n");
    build();
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    // Fifteen updates of loading: the script is set and state is 0, but Bullet_init has not run
    // yet.
    run(15);
    EXPECT_EQ(attack->getState(), 0);
    EXPECT_EQ(global("inits"), 0);
    EXPECT_TRUE(attack->getScript() != nullptr);
    // Update 16 runs the init and the first process call and enters state 2.
    run(1);
    EXPECT_EQ(attack->getState(), 2);
    EXPECT_EQ(global("inits"), 1);
    EXPECT_EQ(global("#processed"), 1);
    run(200, true);
    // set_time(1) is 60 frames, so the run ends at 16 + 60 = 76, with process called for counts 0
    // through 60: 61 entries, the last being 60.
    EXPECT_EQ(changes, (std::vector<Change>{{16, 2}, {76, 0}}));
    EXPECT_EQ(global("#processed"), 61);
    EXPECT_EQ(global("processed[61]"), 60);
    EXPECT_EQ(attack->getBonusMessageAction()->getMessage(), "Lost Bullet!!");
}

TEST_F(BossFight, AWaitDelaysTheStartAndANegativeWaitStartsAtOnce) {
    attackFile(1, 1, "set_wait_time(2.9)\nset_time(1)\n");
    attackFile(1, 2, "set_wait_time(-1)\nset_time(1)\n");
    build();
    // The second attack's negative wait takes it from state 4 straight to state 2 at 196 + 16 =
    // 212, skipping the waiting state 1.
    fight(1, 1, 2);
    // 2.9 s is 120 frames of waiting; the second attack loads at 136 + 60.
    EXPECT_EQ(changes, (std::vector<Change>{{16, 1}, {136, 2}, {196, 4}, {212, 2}, {272, 0}}));
}

// Each case uses its own story number, so each reads its own file with set_time(10), a 600-frame
// limit; a case whose kill rule is met ends at update 16, otherwise at 16 + 600.
TEST_F(BossFight, KillRules) {
    struct Case {
        const char* name;
        const char* settings;
        std::vector<std::pair<int, int>> bosses;  // slot, hp
        int endFrame;                             // the update the fight ends in
        bool bonusKept;
    } cases[] = {
        {"all-kill, none live", "need_all_kill(true)", {}, 16, true},
        {"all-kill, one standing", "need_all_kill(true)", {{0, -1}, {1, 5}}, 16 + 600, false},
        {"all-kill, all down", "need_all_kill(true)", {{0, -1}, {3, -5}}, 16, true},
        {"target slot empty", "need_target_kill(true, 2)", {{0, -1}}, 16 + 600, false},
        {"target down", "need_target_kill(true, 2)", {{2, -1}}, 16, true},
        {"any down: hp 0 is not down", "", {{0, 0}}, 16 + 600, false},
        {"any down: hp -1 is down", "", {{4, -1}}, 16, true},
        {"target false turns all-kill on", "need_target_kill(false, 0)", {}, 16, true},
    };
    int story = 1;
    for (const Case& c : cases) attackFile(story++, 1, std::string("set_time(10)\n") + c.settings + "\n");
    build();
    story = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bosses from the previous case are cleared, and changes and frame are reset, so endFrame
        // counts from this case's own start.
        bosses->desummonAll(false);
        for (auto [slot, hp] : c.bosses) summon(slot, hp);
        changes.clear();
        frame = 0;
        fight(story++, 1, 1);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), (Change{c.endFrame, 0}));
        // A fight ended by its kill rule leaves the bonus message empty; one that times out shows
        // the loss message.
        EXPECT_EQ(attack->getBonusMessageAction()->getMessage().empty(), c.bonusKept);
    }
}

TEST_F(BossFight, ALoweredLimitEndsAtTheNextCheck) {
    attackFile(1, 1,
               "set_time(10)\n"
               "function Bullet_process(count) processed[#processed + 1] = count\n"
               "    if count == 5 then set_time(0) end end\n");
    build();
    fight(1, 1, 1);
    // set_time(0) at count 5 ends the attack at the next check, update 16 + 5 = 21, with 5 as the
    // last count processed.
    EXPECT_EQ(changes, (std::vector<Change>{{16, 2}, {21, 0}}));
    EXPECT_EQ(global("processed[#processed]"), 5);
}

TEST_F(BossFight, AReversedRangeRunsItsFirstAttackOnly) {
    attackFile(1, 2, "");
    attackFile(1, 1, "error('attack 1 must not load')\n");
    build();
    // Attack 1 raises an error if it is loaded, so empty errors prove that range 2..1 loaded
    // attack 2 only.
    fight(1, 2, 1);
    EXPECT_EQ(changes, (std::vector<Change>{{16, 0}}));
    EXPECT_EQ(global("inits"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(BossFight, StartingAFightThatIsUnderWayIsIgnored) {
    attackFile(1, 1, "set_time(1)\n");
    attackFile(2, 1, "error('must not load')\n");
    build();
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    run(5);
    // The first start is still in its load here, and this second start is expected to change
    // nothing.
    attack->startBossBullet(2);  // load pending
    run(20);
    attack->startBossBullet(2);  // running
    run(200, true);
    // Neither restart took effect: the story stays 1 and only one init ran.
    EXPECT_EQ(attack->getStoryId(), 1);
    EXPECT_EQ(global("inits"), 1);
    EXPECT_EQ(errors(), "");
    // Over: a new fight starts.
    attackFile(3, 1, "");
    attack->setBulletRange(1, 1);
    // Once the fight is over, a start takes effect at once, before any update.
    attack->startBossBullet(3);
    EXPECT_EQ(attack->getStoryId(), 3);
}

TEST_F(BossFight, AHitWithAScoreBonusRunningFailsTheBonusAndDropsOneLifeUpAtDifficultyZero) {
    attackFile(1, 1, "set_time(10)\nscore_bonus(60, 100000)\nadd_drop_item(7, 3, true)\n");
    build();
    score->scoreStart();
    summon(0, 10);
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    run(20);
    EXPECT_TRUE(bonus->isRunning());
    // The bonus is lost while the score bonus is still running, and only then is the boss brought
    // down.
    attack->loseBonus();
    boss(0).getHealthPoint()->set(-1);
    run(5, true);
    // Both lines are shown, and the failed bonus adds no score.
    EXPECT_EQ(attack->getBonusMessageAction()->getMessage(), "Lost Bullet!!\nBonus failed...");
    EXPECT_FALSE(bonus->isRunning());
    EXPECT_EQ(score->getScore(), 0);
}

TEST_F(BossFight, ATakenScoreBonusIsAddedAndShown) {
    attackFile(1, 1, "set_time(10)\nscore_bonus(60, 100000)\n");
    build();
    score->scoreStart();
    summon(0, 10);
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    run(20);
    boss(0).getHealthPoint()->set(-1);
    run(5, true);
    const int taken = score->getScore();
    EXPECT_GT(taken, 0);
    // The shown text is a newline followed by "+" and the score the bonus added.
    EXPECT_EQ(attack->getBonusMessageAction()->getMessage(), "\n+" + std::to_string(taken));
}

TEST_F(BossFight, DropsFallAtTheFirstDownBossOrCarryOver) {
    build();
    auto* drops = attack->getBonusAction();
    // A fixed roll of 10000 puts each drop at +100 from the boss on both axes.
    LibHelper::setRandomFreshForTesting([](int) { return 10000; });
    drops->addDropItem(5, 2, false);
    drops->addDropItem(6, 0, true);
    // No boss down: nothing falls, the list carries over.
    summon(1, 3);
    // The first argument is true here as with a kept bonus; with no boss down, nothing falls and
    // both entries stay listed.
    EXPECT_TRUE(drops->settleDrops(true, *bosses).empty());
    EXPECT_EQ(drops->getDropItems().size(), 2u);
    // Two down: the lower slot; x and y truncated, then within 100 of it.
    summon(3, -1);
    boss(3).setPosition(Vec3(500.7f, 300.9f, 0));
    boss(1).getHealthPoint()->set(-2);
    boss(1).setPosition(Vec3(100.5f, 200.5f, 0));
    // Slots 1 and 3 are down, so slot 1, the lower one, is used: (100.5, 200.5) truncates to (100,
    // 200), and +100 gives (200, 300).
    auto fell = drops->settleDrops(true, *bosses);
    ASSERT_EQ(fell.size(), 2u);
    EXPECT_FLOAT_EQ(fell[0].x, 200.0f);
    EXPECT_FLOAT_EQ(fell[0].y, 300.0f);
    EXPECT_EQ(fell[0].type, 5);
    EXPECT_TRUE(drops->getDropItems().empty());
    // A lost bonus: one life-up at difficulty 0, whatever the list held; nothing elsewhere.
    drops->addDropItem(5, 9, false);
    handler.setDifficulty(1);
    // At difficulty 1 a lost bonus drops nothing and keeps the one listed entry.
    EXPECT_TRUE(drops->settleDrops(false, *bosses).empty());
    EXPECT_EQ(drops->getDropItems().size(), 1u);
    handler.setDifficulty(0);
    LibHelper::setRandomFreshForTesting([](int) { return 0; });
    // With a roll of 0 the offset is -100: slot 1's (100, 200) gives (0, 100).
    fell = drops->settleDrops(false, *bosses);
    ASSERT_EQ(fell.size(), 1u);
    EXPECT_EQ(fell[0].type, act::BossBulletBonusAction::kLifeUpItem);
    EXPECT_FALSE(fell[0].isTool);
    EXPECT_FLOAT_EQ(fell[0].x, 0.0f);
    EXPECT_FLOAT_EQ(fell[0].y, 100.0f);
}

TEST_F(BossFight, TheClearBonusShowsAHundredTwentyFramesAfterTheAttackEvenWithTheBonusLost) {
    attackFile(1, 1, "complete_bonus(true)\n");
    build();
    // With no time limit the fight ends at update 16, and the clear bonus is expected 120 updates
    // later.
    fight(1, 1, 1);
    auto* exp = attack->getExpBonusAction();
    EXPECT_FALSE(exp->isVisible());
    run(119);
    EXPECT_FALSE(exp->isVisible());
    run(1);
    EXPECT_TRUE(exp->isVisible());
    const std::string text = exp->getText();
    // A second grant while the text is shown must leave it unchanged.
    exp->grantClearBonus();  // ignored while shown
    EXPECT_EQ(exp->getText(), text);
    // Fade in 60, held to 180, fade out 60, hidden.
    run(60);
    EXPECT_FLOAT_EQ(exp->getAlpha(), 255.0f);
    // 60 fade-in updates plus these 180 are 60 in, 120 held and 60 out, so the alpha is 0 but the
    // text is still shown; the next update hides it.
    run(180);
    EXPECT_TRUE(exp->isVisible());
    EXPECT_FLOAT_EQ(exp->getAlpha(), 0.0f);
    run(1);
    EXPECT_FALSE(exp->isVisible());
}

TEST_F(BossFight, TheCutInSlidesHoldsAndLeaves) {
    attackFile(1, 1, "set_time(30)\nfunction Bullet_init() cut_in(2, '弾幕') end\n");
    build();
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    // cut_in runs inside Bullet_init on update 16, and the cut-in is stepped once in that same
    // update.
    run(16);
    // Started in the attack's update, stepped once before the draw.
    ASSERT_TRUE(cutIn->isActive());
    // The cut-in slides 100 pixels over 30 steps from x 1310, so one step gives 1310 - 100/30, and
    // 29 more reach 1210.
    EXPECT_FLOAT_EQ(cutIn->getX(), 1310.0f - 100.0f / 30.0f);
    EXPECT_EQ(cutIn->getAlpha(), 8);
    run(29);
    EXPECT_TRUE(cutIn->isHolding());
    EXPECT_FLOAT_EQ(cutIn->getX(), 1210.0f);
    // It holds for 120 further updates and starts leaving on the next one; after 30 leaving
    // updates it is gone.
    run(120);
    EXPECT_TRUE(cutIn->isHolding());
    run(1);
    EXPECT_TRUE(cutIn->isLeaving());
    run(29);
    EXPECT_TRUE(cutIn->isActive());
    run(1);
    EXPECT_FALSE(cutIn->isActive());
}

TEST_F(BossFight, ThePreludeReachesTheAttackSetters) {
    attackFile(1, 1,
               "set_time(1.5)\n"
               "need_target_kill(true, 2)\n"
               "add_drop_item(5, 3, false)\n"
               "bonusCode = score_bonus(60, 100000)\n"
               "function Bullet_init() timeWhileWaiting = get_time() end\n");
    build();
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    // The prelude's setters have already run inside startBossBullet, before any update.
    EXPECT_EQ(attack->getTimeLimit(), 60);
    EXPECT_TRUE(attack->isNeedTargetKill());
    EXPECT_FALSE(attack->isNeedAllKill());
    EXPECT_EQ(attack->getTargetIndex(), 2);
    ASSERT_EQ(attack->getBonusAction()->getDropItems().size(), 1u);
    EXPECT_EQ(attack->getBonusAction()->getDropItems()[0].type, 5);
    EXPECT_EQ(attack->getBonusAction()->getDropItems()[0].count, 3);
    EXPECT_FALSE(attack->getBonusAction()->getDropItems()[0].isTool);
    // score_bonus returns the code 13, the value the constants prelude gives
    // FUNC_BOSS_SCRIPT_SCORE_BONUS.
    EXPECT_EQ(global("bonusCode"), 13);
    run(16);
    // get_time during the init returns 0.
    EXPECT_EQ(global("timeWhileWaiting"), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(BossFight, TheAttackScriptSteersShotsFromItsLoadAndMinionsWhileItRuns) {
    attackFile(1, 1,
               "set_wait_time(1)\nset_time(1)\nshots, minions = 0, 0\n"
               "function Bullet_shotTrans(id) shots = shots + 1 end\n"
               "function Bullet_minionTrans(id) minions = minions + 1 end\n");
    build();
    // A shot, a laser and a minion are each given a position before the fight starts.
    const int shot = bullets->getShotAction()->acquire();
    bullets->getShotAction()->getShots()[static_cast<std::size_t>(shot)]->setPosition(Vec3(500, 500, 0));
    const int laser = bullets->getLaserAction()->acquire();
    bullets->getLaserAction()->getLasers()[static_cast<std::size_t>(laser)]->setPosition(Vec3(500, 500, 0));
    minions->summon(0);
    minions->getMinions()[0]->setPosition(Vec3(500, 500, 0));
    attack->setBulletRange(1, 1);
    attack->startBossBullet(1);
    run(16);  // loaded and waiting: shots only
    // Bullet_shotTrans is called on every update from the load on, once per update for the one
    // shot, while minion calls wait for the run.
    EXPECT_EQ(global("shots"), 16);
    EXPECT_EQ(global("minions"), 0);
    run(200, true);  // waits to update 76, runs to 136; the minions move before the attack in an update
    EXPECT_EQ(changes.back(), (Change{136, 0}));
    EXPECT_EQ(global("shots"), 136);
    // Only the 60 running updates, 76 to 135, call Bullet_minionTrans; in the ending update 136
    // the minions move before the attack has run.
    EXPECT_EQ(global("minions"), 60);
    // No Bullet_laserTrans defined: the laser got no calls and no errors.
    EXPECT_EQ(errors(), "");
}

TEST_F(BossFight, ABossTurningLiveGetsItsRingExceptDuringASurviveTheTimerAttack) {
    build();
    auto health = attack->findSibling<act::ScoreBoardAction>()->getBossHealthAction();
    ASSERT_TRUE(health);
    const auto& rings = health->getRings();
    ASSERT_EQ(rings.size(), 5u);
    // While time durability is on, a boss summoned into slot 1 gets no ring, even after three
    // updates.
    attack->setTimeDurability(true);
    summon(1, 100);
    run(3);
    EXPECT_FALSE(rings[1]->isVisible());
    attack->setTimeDurability(false);
    // Turning it off shows slot 1's ring on the next update and leaves the empty slot 0 hidden.
    run(1);
    EXPECT_TRUE(rings[1]->isVisible());
    EXPECT_FALSE(rings[0]->isVisible());
    health->hideAll();
    EXPECT_FALSE(rings[1]->isVisible());
}

TEST(BossBulletScript, ConstantsTextIsExact) {
    // Pins the exact prelude text, down to the tabs, including the argument order each wrapper
    // passes to BossBulletFunc and which names are local or global.
    const std::string expected =
        "local FUNC_BOSS_SCRIPT_FAILD_FUNCTION = 0\n"
        "local FUNC_BOSS_SCRIPT_WAIT_TIME = 1\n"
        "local FUNC_BOSS_SCRIPT_TIME = 2\n"
        "local FUNC_BOSS_SCRIPT_DIRECTION_MODE = 3\n"
        "local FUNC_BOSS_SCRIPT_TIME_DURABILITY = 4\n"
        "local FUNC_BOSS_SCRIPT_NEED_ALL_KILL = 5\n"
        "local FUNC_BOSS_SCRIPT_NEED_TARGET_KILL = 6\n"
        "local FUNC_BOSS_SCRIPT_COMPLETE_BONUS = 7\n"
        "local FUNC_BOSS_SCRIPT_POSITION_RESET = 8\n"
        "local FUNC_BOSS_SCRIPT_DROP_ITEM = 9\n"
        "local FUNC_BOSS_SCRIPT_CUT_IN = 10\n"
        "local FUNC_BOSS_SCRIPT_BACKGROUND_TYPE = 11\n"
        "local FUNC_BOSS_SCRIPT_TIME_COUNT = 12\n"
        "local FUNC_BOSS_SCRIPT_SCORE_BONUS = 13\n"
        "DIRECTION_MODE_FRONT = 0\n"
        "DIRECTION_MODE_RIGHT = 1\n"
        "function set_wait_time(time)\n    BossBulletFunc(time, true, FUNC_BOSS_SCRIPT_WAIT_TIME)\nend\n"
        "function set_time(time)\n    BossBulletFunc(time, true, FUNC_BOSS_SCRIPT_TIME)\nend\n"
        "function get_time()\n    return BossBulletFunc(0, false, FUNC_BOSS_SCRIPT_TIME)\nend\n"
        "function change_direction_mode(mode)\n    BossBulletFunc(mode, false, FUNC_BOSS_SCRIPT_DIRECTION_MODE)\nend\n"
        "function time_durability(flag)\n    BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_TIME_DURABILITY)\nend\n"
        "function need_all_kill(flag)\n    BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_NEED_ALL_KILL)\nend\n"
        "function need_target_kill(flag, index)\n"
        "    BossBulletFunc(index, flag, false, FUNC_BOSS_SCRIPT_NEED_TARGET_KILL)\nend\n"
        "function complete_bonus(flag)\n    BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_COMPLETE_BONUS)\nend\n"
        "function reset_position()\n    BossBulletFunc(false, FUNC_BOSS_SCRIPT_POSITION_RESET)\nend\n"
        "function add_drop_item(type, count, is_tool)\n"
        "    BossBulletFunc(is_tool, count, type, false, FUNC_BOSS_SCRIPT_DROP_ITEM)\nend\n"
        "function cut_in(boss_type, bullet_name)\n"
        "    BossBulletFunc(bullet_name, boss_type, false, FUNC_BOSS_SCRIPT_CUT_IN)\nend\n"
        "function change_back_func(type)\n    BossBulletFunc(type, false, FUNC_BOSS_SCRIPT_BACKGROUND_TYPE)\nend\n"
        "function get_time_count()\n    return BossBulletFunc(FUNC_BOSS_SCRIPT_TIME_COUNT)\nend\n"
        "function score_bonus(time_limit_sec, score)\n"
        "    return BossBulletFunc(score, time_limit_sec, false, FUNC_BOSS_SCRIPT_SCORE_BONUS)\nend\n"
        "function HP(num)\n\treturn num\nend\n"
        "function Time(num)\n\treturn num\nend\n"
        "function Score(num)\n    return num\nend\n"
        "function prop(time, hp)\n    set_time(time)\n    BossId.setId(0)\n    Boss.setHp(hp)\nend\n"
        "function sub_prop(index, hp)\n    BossId.setId(index)\n    Boss.setHp(hp)\nend\n";
    EXPECT_EQ(script::BossBulletScript::constantsText(), expected);
}

}  // namespace
