#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return static_cast<T*>(actions->findExact(typeid(T)));
}

int differing(const kwtest::Image& a, const kwtest::Image& b, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const uint8_t* p = a.at(i, j);
            const uint8_t* q = b.at(i, j);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++n;
        }
    return n;
}

// Shizuku's fight in the sample game (easy): the story-1 area starts it, the guards come, four
// attacks run in order, the finish event brings play back to 3D at story 2. Long stretches run the
// scene's actions without drawing; the frames that are looked at go through the driver.
TEST(BossFightGame, TheStoryOneAreaRunsTheFourAttacksAndTheFinish) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::ScratchDir dir;
    kwtest::GameScene game(1);
    ASSERT_TRUE(game.ready());
    kwtest::FrameDriver& driver = game.driver();
    GameMasterHandler* handler = game.handler();
    component::ObjectActionComponent* actions = game.actions();
    auto* attack = find<act::BossBulletAction>(actions);
    auto* bosses = find<act::BossAction>(actions);
    auto* events = find<act::EventAreaAction>(actions);
    auto* players = find<act::PlayerAction>(actions);
    auto* cutIn = find<act::BossCutInAction>(actions);
    auto* loader = find<act::StageLoadAction>(actions);
    auto* linker = find<act::ScriptLinkerAction>(actions);
    ASSERT_TRUE(attack && bosses && events && players && cutIn && loader && linker);
    game.finishStageLoad();
    ASSERT_FALSE(loader->isLoading());
    game.updates(40);  // the scene's fade-in

    // After each update of the fight: the attack's state, its number and its frame count.
    struct Step {
        int frame, state, bullet, count;
    };
    std::vector<Step> trace;
    int frame = 0;
    auto record = [&] {
        ++frame;
        trace.push_back({frame, attack->getState(), attack->getBulletNumber(), attack->getTimeCount()});
    };
    auto updates = [&](int n) {
        for (int i = 0; i < n; ++i) {
            actions->updateAll();
            record();
        }
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            driver.runFrames(1);
            record();
        }
    };
    // The talk key until the scene moves on: the first press may only finish the typing.
    auto* counter = find<act::EventAreaSceneCounterAction>(actions);
    ASSERT_NE(counter, nullptr);
    auto talk = [&] {
        const int scene = counter->getScene();
        for (int i = 0; i < 6 && counter->getScene() == scene; ++i) {
            driver.holdKey(LibHelper::KEY_Z);
            frames(1);
            driver.releaseKey(LibHelper::KEY_Z);
            frames(1);
        }
    };

    // Into the area: the event starts with its speech; the talk key moves it on.
    players->getPlayer()->setPosition(Vec3(-1200, 0, 1200));
    frames(3);
    ASSERT_NE(events->getRunningScript(), nullptr) << "the story-1 area starts its event";
    talk();
    // The change to 2D and the wait over its fade-in, the guards' wave; then the fight's first load.
    for (int i = 0; i < 1600 && !attack->isLoadPending(); ++i) updates(1);
    ASSERT_TRUE(attack->isLoadPending());
    EXPECT_TRUE(handler->is2DMode());
    const int started = frame;
    frames(1);
    const kwtest::Image beforeCutIn = driver.captureBackScreenImage();

    // Attack 1: the load's update ticks its timer once, so the init comes 15 updates after it
    // (the 16th tick), with no wait; all-kill ends it when Shizuku falls.
    updates(13);
    EXPECT_EQ(attack->getState(), 0);
    updates(1);
    EXPECT_EQ(attack->getState(), 2) << "init, no wait, running";
    EXPECT_EQ(attack->getBulletNumber(), 1);
    EXPECT_EQ(attack->getTimeLimit(), 10 * 60);
    updates(59);
    ASSERT_TRUE(cutIn->isHolding());
    frames(1);
    const kwtest::Image held = driver.captureBackScreenImage();
    frames(1);
    const kwtest::Image heldNext = driver.captureBackScreenImage();
    // The cut-in picture stands still at (1210, 540) over the moving stage: its opaque face
    // (picture pixels 90..210 x 190..260 of 320 x 480) does not change.
    EXPECT_EQ(differing(held, heldNext, 1140, 490, 120, 70), 0);
    EXPECT_GT(differing(beforeCutIn, held, 1140, 490, 120, 70), 2000);
    bosses->getBosses()[0]->getHealthPoint()->set(-1);
    updates(1);
    EXPECT_EQ(attack->getState(), 4);
    EXPECT_EQ(attack->getBulletNumber(), 2);

    // Attack 2: Shizuku in slot 0 is the target; the helper in slot 1 stays.
    updates(16);
    EXPECT_EQ(attack->getState(), 2);
    EXPECT_TRUE(attack->isNeedTargetKill());
    EXPECT_TRUE(bosses->getBosses()[1]->isActive());
    updates(30);
    bosses->getBosses()[0]->getHealthPoint()->set(-1);
    updates(1);
    EXPECT_EQ(attack->getBulletNumber(), 3);

    // Attack 3: a second's wait, then survive the timer; its last running update counts the
    // whole limit.
    for (int i = 0; i < 100 && attack->getState() != 2; ++i) updates(1);
    EXPECT_EQ(attack->getState(), 2);
    EXPECT_TRUE(attack->isTimeDurability());
    EXPECT_EQ(attack->getTimeLimit(), 10 * 60);
    for (int i = 0; i < 10 * 60 + 10 && attack->getState() == 2; ++i) updates(1);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2].count, 10 * 60);

    // Attack 4, the last: Shizuku's sword comes out; all-kill ends it.
    auto scriptErrors = [&] {
        std::string text;
        for (const auto& e : linker->getScriptWrapper()->getErrors()) text += e;
        return text;
    };
    for (int i = 0; i < 100 && attack->getBulletNumber() != 4; ++i) updates(1);
    EXPECT_EQ(attack->getBulletNumber(), 4) << scriptErrors();
    for (int i = 0; i < 100 && attack->getState() != 2; ++i) updates(1);
    ASSERT_EQ(attack->getState(), 2) << scriptErrors();
    updates(130);
    // Shizuku and her shadow, which stands in for her during a dash.
    for (const auto& boss : bosses->getBosses()) boss->getHealthPoint()->set(-1);
    for (int i = 0; i < 30 && attack->getState() != 0; ++i) updates(1);
    EXPECT_EQ(attack->getState(), 0);

    // The finish event: its speech, the talk key, back to 3D at story 2.
    ASSERT_NE(events->getRunningScript(), nullptr) << "boss1_finish runs";
    frames(2);
    talk();
    talk();
    for (int i = 0; i < 400 && handler->is2DMode(); ++i) updates(1);
    EXPECT_FALSE(handler->is2DMode());
    EXPECT_EQ(handler->getStoryNumber(), 2);
    EXPECT_EQ(scriptErrors(), "");

    std::string changes;
    for (std::size_t i = 1; i < trace.size(); ++i)
        if (trace[i].state != trace[i - 1].state || trace[i].bullet != trace[i - 1].bullet)
            changes += std::to_string(trace[i].frame - started) + ":" + std::to_string(trace[i].state) + "/" +
                       std::to_string(trace[i].bullet) + " ";
    std::printf("state changes (update after the first load: state/attack): %s\n", changes.c_str());
}

}  // namespace
