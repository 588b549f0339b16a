#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Npc/NpcMover.h"
#include "Application/ObjectAction/Npc/NpcMoverController.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// The sample camp's NPCs in the running game, 3D mode, with seeded draws. The walks
// run without drawing.
struct NpcGame : kwtest::GameSceneTest {
    bool settleOnStart() const override { return false; }
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        npcs = find<act::NpcAction>();
        ASSERT_NE(npcs, nullptr);
        handler->set2DMode(false);
        // Delays of 0..60 in turn; walkers choose "left / down" whenever free.
        LibHelper::setRandomFreshForTesting([this](int n) { return n == 60 ? (delay = (delay + 17) % 61) : 2; });
        game->settle();
        ASSERT_GE(npcs->findNpcIndex(2, 0), 0);
        ASSERT_GE(npcs->findNpcIndex(3, 0), 0);
    }
    obj::GOCNpc& npcOf(int kind) { return *npcs->getNpcs()[static_cast<std::size_t>(npcs->findNpcIndex(kind, 0))]; }
    act::NpcMover& moverOf(int kind) { return *npcs->getMovers()[static_cast<std::size_t>(npcs->findNpcIndex(kind, 0))]; }

    act::NpcAction* npcs = nullptr;
    int delay = 0;
};

TEST_F(NpcGame, TheCampsWalkersKeepToTheirWays) {
    obj::GOCNpc& looker = npcOf(2);  // the menhera looks around
    obj::GOCNpc& ghost = npcOf(3);   // the fire ghost walks along x
    act::NpcMoverController& ghostSteer = *moverOf(3).getController();
    act::NpcMoverController& lookerTimer = *moverOf(2).getController();
    const Vec3 lookerHome = looker.getListPosition(), ghostHome = ghost.getListPosition();
    int lookerDecisions = 0, ghostTurnsHome = 0;
    float ghostFarthest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const bool lookerDecides = looker.getFrameCount() % (120 + lookerTimer.getExtraDelay()) == 0;
        const bool ghostDecides = ghost.getFrameCount() % (120 + ghostSteer.getExtraDelay()) == 0;
        const float ghostAway = ghost.getX() - ghostHome.x;
        updates(1);
        if (lookerDecides) {
            ++lookerDecisions;
        } else {
            EXPECT_TRUE(LibHelper::equals(looker.getPosition(), lookerHome)) << "frame " << frame;
        }
        EXPECT_FLOAT_EQ(ghost.getZ(), ghostHome.z) << "frame " << frame;
        ghostFarthest = std::max(ghostFarthest, std::fabs(ghost.getX() - ghostHome.x));
        if (ghostDecides && std::fabs(ghostAway) > 200.0f) {
            ++ghostTurnsHome;
            EXPECT_EQ(ghostSteer.isRight(), ghostAway < 0) << "frame " << frame;
            EXPECT_EQ(ghostSteer.isLeft(), ghostAway > 0) << "frame " << frame;
        }
    }
    EXPECT_GE(lookerDecisions, 4);
    EXPECT_GT(ghostFarthest, 200.0f);
    EXPECT_GE(ghostTurnsHome, 1);
}

// Walking up to the three-talk NPC and pressing Z runs its talks in turn. The talk
// probe reaches out on the frame of the press; the NPC action, which runs before
// the key routing, finds it there on the next frame and starts the talk.
TEST_F(NpcGame, TalksRunInTurnAndAdvanceTheSavedCount) {
    const int slot = npcs->findNpcIndex(8, 0);  // Miyako: three talks, no loop
    ASSERT_GE(slot, 0);
    auto* player = find<act::PlayerAction>();
    auto* common = find<act::PlayerCommonDataAction>();
    auto* events = find<act::EventAreaAction>();
    auto* novel = find<act::NovelAction>();
    ASSERT_TRUE(player && common && events && novel);
    obj::GOCPlayer& character = *player->getPlayer();
    const Vec3 at = npcOf(8).getListPosition();
    // Left along z = 0 until in line with Miyako, then one step up: facing her (+z).
    ASSERT_LT(at.x, character.getX());
    driver->holdKey(LibHelper::KEY_LEFT);
    for (int i = 0; i < 100 && character.getX() > at.x; ++i) frames(1);
    driver->releaseKey(LibHelper::KEY_LEFT);
    tap(LibHelper::KEY_UP);
    frames(1);
    EXPECT_EQ(character.getDirection(), 2);
    EXPECT_NEAR(character.getX(), at.x, 30.0f);  // the release frame still steps
    EXPECT_LT(character.getZ(), at.z);

    const char* lines[] = {"はじめまして。", "また来たの？"};
    std::vector<int> talkFrames;
    for (int talk = 0; talk < 2; ++talk) {
        EXPECT_FALSE(events->isEventRunning());
        driver->holdKey(LibHelper::KEY_Z);
        frames(1);  // the press: the probe is out
        driver->releaseKey(LibHelper::KEY_Z);
        EXPECT_FALSE(events->isEventRunning()) << "talk " << talk;
        frames(1);  // the NPC action finds it
        ASSERT_TRUE(events->isEventRunning()) << "talk " << talk;
        EXPECT_EQ(common->getSavedNpcData()->getCallCount(1, slot), talk + 1);
        talkFrames.push_back(npcOf(8).getFrameCount());
        frames(1);
        ASSERT_FALSE(novel->getText()->getSourceLines().empty());
        EXPECT_EQ(novel->getText()->getSourceLines()[0].text, lines[talk]) << "talk " << talk;
        // Z again ends the talk (the first press may only finish the typing).
        for (int i = 0; i < 30 && events->isEventRunning(); ++i) {
            tap(LibHelper::KEY_Z);
            frames(1);
        }
        EXPECT_FALSE(events->isEventRunning()) << "talk " << talk;
        frames(2);
    }
    // The third talk repeats from then on: the count stays on the last script.
    std::printf("talks started on Miyako's frames %d and %d\n", talkFrames[0], talkFrames[1]);
}

}  // namespace
