/*
 * Tests the novel-scene Lua bindings inside an event world built for each test: the model,
 * object-picture, system-message and text calls and their scene gates. Each binding class holds a
 * static scene flag. With a gate closed, the tested calls change nothing, so the fixture opens all
 * seven gates before each test and closes them after. Tests run script text through the world,
 * then read the novel objects, and check world.errors() to show that out-of-range arguments are
 * ignored without raising script errors. The last test matches exact prelude lines from three
 * binding texts.
 */
#include <gtest/gtest.h>

#include "../../ObjectAction/Event/EventWorld.h"
#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"
#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/GameObjects/GONovel/NovelModelFacialEffect.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/Script/Binding/GONpcScript.h"
#include "Application/Script/Binding/GOPlayerMoveScript.h"
#include "Application/Script/Binding/NovelModelScript.h"
#include "Application/Script/Binding/NovelObjectPictureScript.h"
#include "Application/Script/Binding/NovelOverRayTextScript.h"
#include "Application/Script/Binding/NovelSystemMessageScript.h"
#include "Application/Script/Binding/NovelTextScript.h"

namespace {

using eventtest::EventWorld;

// Sets every gate in one place so SetUp and TearDown stay symmetric and a test can close them all
// midway.
void openGates(bool open) {
    script::NovelModelScript::setSceneFlag(open);
    script::NovelTextScript::setSceneFlag(open);
    script::NovelOverRayTextScript::setSceneFlag(open);
    script::NovelObjectPictureScript::setSceneFlag(open);
    script::NovelSystemMessageScript::setSceneFlag(open);
    script::GOPlayerMoveScript::setSceneFlag(open);
    script::GONpcScript::setSceneFlag(open);
}

// The novel bindings in the scene's Lua state with their gates open.
struct NovelBindings : ::testing::Test {
    void SetUp() override {
        // The world is built from a single area with no entries before any gate opens.
        world.writeAreas(1, {});
        world.build();
        openGates(true);
    }
    // The gates are static and outlive the fixture; closing them keeps an open state from reaching
    // the next test.
    void TearDown() override { openGates(false); }
    // Takes a signed slot as the scripts do; callers pass slots from 0 to 14.
    obj::GONovelModel& model(int i) { return *world.novel->getModels()[static_cast<std::size_t>(i)]; }
    EventWorld world;
};

// Slot 15 and setSummon(-1) fall outside 0..14 and change no model, while 14, the last valid slot,
// is summoned.
TEST_F(NovelBindings, ModelSlotsOutsideZeroToFourteenDoNothing) {
    world.run("NovelModel.summon(15, EM_MIRA, 100, 200, 1.0)\nNovelModel.setSummon(-1)\n"
              "NovelModel.summon(14, JD_MENHERA, 100, 200, 0.5)");
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(model(i).isActive()) << i;
    EXPECT_TRUE(model(14).isActive());
    // The type constant is stored as the model index, here 9.
    EXPECT_EQ(model(14).getIndex(), 9);
    EXPECT_FLOAT_EQ(model(14).getX(), 100.0f);
    EXPECT_FLOAT_EQ(model(14).getY(), 200.0f);
    EXPECT_FLOAT_EQ(model(14).getSize(), 0.5f);
    // Object pictures take slots below 20: the spawn at 20 is ignored and 19 is used.
    world.run("ObjectPicture.spawn(20, 1, 2, ENDING_CUT)\nObjectPicture.spawn(19, 1, 2, ENDING_CUT)");
    EXPECT_TRUE(world.novel->getObjectPictures()[19]->isActive());
    EXPECT_EQ(world.novel->getObjectPictures()[19]->getIndex(), 10);
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(NovelBindings, FacialOffsetsAreTruncatedAndMovesCountSeconds) {
    // Both facial offsets are truncated toward zero and y is stored negated, so 10.7 becomes 10
    // and -3.9 becomes 3; the move's 2 seconds become 120 frames.
    world.run("NovelModel.setFacialEffect(0, 1, 10.7, -3.9)\nNovelModel.setMove(1, 300, 0, 2)");
    EXPECT_FLOAT_EQ(model(0).getFacialEffect()->getOffsetX(), 10.0f);
    EXPECT_FLOAT_EQ(model(0).getFacialEffect()->getOffsetY(), 3.0f) << "3 above the model";
    EXPECT_EQ(model(1).getMover().getFrames(), 120);
}

TEST_F(NovelBindings, SystemMessagesJoinTheirNonEmptyTextsAndNilReadsEmpty) {
    auto message = world.novel->getSystemMessage();
    struct Case {
        const char* call;
        const char* text;
    } cases[] = {
        {"SystemMessage.setText('A', '', 'B', '', '', '', '', '', '', '')", "A\nB"},
        {"SystemMessage.setText('', '', 'A', '', '', '', '', '', '', '')", "A"},
        {"SystemMessage.setText('A')", "A"},
        {"SystemMessage.setMessage('', '', '', '', '', '', '', '', '', '')", ""},
    };
    for (const Case& c : cases) {
        // Deactivating first shows that each call activates the message itself.
        message->setActive(false);
        world.run(c.call);
        EXPECT_EQ(message->getText(), c.text) << c.call;
        EXPECT_TRUE(message->isActive());
    }
    world.run("NovelText.setSerifText(0, nil)\nNovelText.setSerifText(-1, 'x')");
    EXPECT_EQ(world.novel->getText()->getSourceLines()[0].text, "");
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(NovelBindings, SerifTextsShowTheBoxAndAClosedGateChangesNothing) {
    world.run("NovelText.setSerifAllInfo(1, 'name', 'a', 'b', 'c')");
    auto text = world.novel->getText();
    EXPECT_TRUE(text->isActive());
    EXPECT_EQ(text->getWindowStyle(), 1);
    EXPECT_EQ(text->getName().text, "name");
    EXPECT_EQ(text->getSourceLines()[2].text, "c");
    openGates(false);
    // With every gate closed, neither the summon nor hideBox takes effect.
    world.run("NovelModel.summon(2, EM_MIRA, 5, 5, 1.0)\nNovelText.hideBox()");
    EXPECT_FALSE(model(2).isActive());
    EXPECT_TRUE(text->isActive());
    world.areas->endEvent();  // closeNovel: the box and the models go, pictures stay
    EXPECT_FALSE(text->isActive());
}

TEST(NovelBindingText, ExactPreludeLines) {
    // The lines must match byte for byte, including the tab and the space before the comma.
    const std::string model = script::NovelModelScript::preludeText();
    EXPECT_NE(model.find("   NovelModel.setType(id, type)\tNovelModel.setPos(id, x, y)\n"), std::string::npos);
    EXPECT_NE(std::string(script::GOPlayerMoveScript::preludeText())
                  .find("    PlayerMoveFunc(move_time ,angle_type, FUNC_PLAYER_MOVE_WALK)\n"),
              std::string::npos);
    EXPECT_NE(std::string(script::GONpcScript::preludeText())
                  .find("    NpcMoveFunc(move_time ,angle_type, add_index, npc_type, FUNC_NPC_MOVE_WALK)\n"),
              std::string::npos);
}

}  // namespace
