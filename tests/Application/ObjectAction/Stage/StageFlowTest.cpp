/*
 * Checks the stage and event actions on their own or in an EventWorld: the model id and first-load
 * music chosen per stage, the stage model slots shared with the characters' handle colliders, the
 * fader's opening fade, the 2D direction turn, and mode and area changes. The Changes fixture runs
 * the opening fade first, so its tests start from a clear screen. Frame counts are exact, so the
 * EXPECTs pin down on which update each switch happens.
 */
#include <gtest/gtest.h>

#include "../Event/EventWorld.h"
#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/GameObjects/GOStageObjectsModel/GOStageObjectsModel.h"
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"

namespace {

using eventtest::EventWorld;

// Stages 1 to 20 give model id stage+1 (stage 6 gives 7), and stage 0 and -1 both give 21. Only
// stages 1 to 9 in the table have first-load music, and past stage 2 the music id is not
// stage-linear (stage 6 gives 4, stage 9 gives 8). The stage is streamed with each failure so the
// failing row is named.
TEST(StageLoad, StageModelIdsAndFirstLoadMusicByStage) {
    struct Case {
        int stage, model, music;
    } cases[] = {{0, 21, -1}, {1, 2, 1}, {2, 3, 2}, {6, 7, 4}, {8, 9, 6}, {9, 10, 8}, {10, 11, -1},
                 {18, 19, -1}, {19, 20, -1}, {20, 21, -1}, {-1, 21, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(act::StageLoadAction::stageModelId(c.stage), c.model) << c.stage;
        EXPECT_EQ(act::StageLoadAction::stageMusic(c.stage), c.music) << c.stage;
    }
}

TEST(StageModels, ElevenIdsPlaceTenModelsEachGivenToBothCharacters) {
    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    auto* player = actions.addAction<act::PlayerAction>();
    auto* models = actions.addAction<act::StageObjectsModelAction>();
    actions.startAll();
    // Eleven ids go in, but only ten slots become active. Slot 9 ends with index 11, so the last
    // id, 12, is left out, and the first model gets size 2.
    models->setModels({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    int active = 0;
    for (const auto& m : models->getModels()) active += m->isActive() ? 1 : 0;
    EXPECT_EQ(active, 10);
    EXPECT_EQ(models->getModels()[9]->getIndex(), 11);
    EXPECT_FLOAT_EQ(models->getModels()[0]->getSize(), 2.0f);
    // Each character's handle collider receives all ten active models.
    for (const auto& character : player->getDictionary()->getPlayers())
        EXPECT_EQ(character->getHandleCollider()->getModels().size(), 10u);
    // resetModels deactivates every slot.
    models->resetModels();
    for (const auto& m : models->getModels()) EXPECT_FALSE(m->isActive());
}

TEST(Fader, TheSceneStartsFromBlackWithoutTheActiveFlag) {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    auto* fader = actions.addAction<act::FaderAction>();
    actions.startAll();
    // The fader starts fully opaque at 255 but reports not active. Thirty updates bring it to 0
    // and end the fade.
    EXPECT_FLOAT_EQ(fader->getOpacity(), 255.0f);
    EXPECT_FALSE(fader->isActive());
    for (int i = 0; i < 30; ++i) actions.updateAll();
    EXPECT_FLOAT_EQ(fader->getOpacity(), 0.0f);
    EXPECT_TRUE(fader->isFadeEnded());
    // The second argument is where the fade-out stops: after 200 updates, far more than 60, the
    // opacity rests at 128.
    fader->fadeOut(60, 128);
    for (int i = 0; i < 200; ++i) actions.updateAll();
    EXPECT_FLOAT_EQ(fader->getOpacity(), 128.0f) << "stays until a fade-in";
}

TEST(DirectionChange, TheViewTurnsWhenTheBarsMeetAfterFifteenUpdates) {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    auto* change = actions.addAction<act::Mode2DDirectionChangeAction>();
    actions.startAll();
    // The target turns at the call, but the direction itself stays 0 through 14 updates and
    // switches on the 15th.
    change->changeDirection(1);
    EXPECT_EQ(handler.get2DDirectionTarget(), 1);
    for (int i = 0; i < 14; ++i) actions.updateAll();
    change->changeDirection(0);  // ignored while one runs
    EXPECT_EQ(handler.get2DDirection(), 0);
    actions.updateAll();
    EXPECT_EQ(handler.get2DDirection(), 1);
    // After the switch the action holds. Within 30 more updates it finishes, and the target stays
    // 1.
    EXPECT_TRUE(change->isHolding());
    for (int i = 0; i < 30; ++i) actions.updateAll();
    EXPECT_FALSE(change->isActive());
    EXPECT_EQ(handler.get2DDirectionTarget(), 1);
}

struct Changes : ::testing::Test {
    // Builds the world and runs 30 frames, so each test starts after the opening fade from black
    // has ended.
    void SetUp() override {
        world.writeAreas(1, {});
        world.build();
        world.frames(30);  // the scene's own fade from black
    }
    EventWorld world;
};

TEST_F(Changes, AModeChangeSwitchesTheFrameAfterTheFadeOutThenFadesIn) {
    // The switch waits through 100 frames of fade-out, with the wait counter reaching 100, and
    // happens on frame 101. That same frame ends the mode change and hands the fade-in to the
    // fader, which is clear within 100 frames.
    world.modeChange->changeMode(1);
    world.frames(100);
    EXPECT_FALSE(world.handler.is2DMode());
    EXPECT_EQ(world.modeChange->getWaitCounter(), 100);
    world.frame();
    EXPECT_TRUE(world.handler.is2DMode());
    EXPECT_FALSE(world.modeChange->isActive());
    EXPECT_TRUE(world.fader->isActive());
    world.frames(100);
    EXPECT_FLOAT_EQ(world.fader->getOpacity(), 0.0f);
}

TEST_F(Changes, AChangeWithinTheStageKeepsTheGroundAndTheNpcBlocking) {
    auto& character = world.character();
    const Vec3 npc(50, 0, 50);
    character.getHandleCollider()->addModel(7);
    character.getCircleCollider()->addObstacle(&npc, 30.0f);
    // The change drops the ground models at once and stops the event areas. After 101 frames the
    // fade-out is over, and the colliders again hold model 7 and the same npc pointer. After 101
    // more the change ends, the areas run again and the character stands at the target.
    world.areaChange->changeArea(Vec3(400, 0, -200), 1);
    EXPECT_TRUE(character.getHandleCollider()->getModels().empty());
    EXPECT_TRUE(world.areas->isStopped());
    world.frames(101);
    EXPECT_FALSE(world.areaChange->isFadingOut());
    ASSERT_EQ(character.getHandleCollider()->getModels().size(), 1u);
    EXPECT_EQ(character.getHandleCollider()->getModels()[0], 7);
    ASSERT_EQ(character.getCircleCollider()->getObstacles().size(), 1u);
    EXPECT_EQ(character.getCircleCollider()->getObstacles()[0].position, &npc);
    world.frames(101);
    EXPECT_FALSE(world.areaChange->isChanging());
    EXPECT_FALSE(world.areas->isStopped());
    EXPECT_FLOAT_EQ(character.getX(), 400.0f);
    EXPECT_FLOAT_EQ(character.getZ(), -200.0f);
}

// The staff roll's finish starts both at once: the screen stays black until the new place fades in.
TEST_F(Changes, AModeChangeBesideAnAreaChangeLeavesTheFadeInToTheAreaChange) {
    // Both changes begin in the same frame. For two frames the fader stays near black, because the
    // mode change ends without a fade-in of its own; only the area change's fade-in clears the
    // screen.
    world.modeChange->beginModeChange(0);
    world.areaChange->beginAreaChange(Vec3(0, 0, 0), 1);
    for (int i = 0; i < 2; ++i) {
        world.frame();
        EXPECT_GE(world.fader->getOpacity(), 250.0f) << i;
    }
    EXPECT_FALSE(world.modeChange->isActive());
    EXPECT_FALSE(world.areaChange->isFadingOut());
    world.frames(100);
    EXPECT_FALSE(world.areaChange->isChanging()) << "one fade-in, not two";
    EXPECT_FLOAT_EQ(world.fader->getOpacity(), 0.0f);
}

}  // namespace
