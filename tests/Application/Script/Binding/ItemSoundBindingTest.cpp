/*
 * Tests the Lua item and sound bindings through the shared binding scene. Each test runs script
 * text with run, reads globals back with eval as Lua-formatted strings, then inspects the 2D item
 * pool or the sound player directly. Item.spawn writes the chosen slot to item_number, and
 * Item.setRota acts on that slot, so a failed spawn leaves setRota nothing to spin. Sound tests
 * first stop all effects with stopAllSe, so sePlaying reflects only the script's own calls.
 */
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/Script/Binding/SoundScript.h"
#include "BindingScene.h"

namespace {

class ItemSoundBinding : public bindingtest::BindingScene {
protected:
    // Takes a signed slot as the scripts do; the cast keeps the vector index unsigned, and callers
    // only pass slots from 0 up.
    obj::GOItem2D& item(int i) { return *items2D->getItems()[static_cast<std::size_t>(i)]; }
};

TEST_F(ItemSoundBinding, SpawnPlacesTheFirstFreeItemAndRotaSpinsIt) {
    run("Item.spawn(100, 200, ITEM_POINT, false) Item.setRota(true)");
    // item_number is a Lua float, so the first free slot reads "0.0" and the next spawn takes slot
    // 1.
    EXPECT_EQ(eval("item_number"), "0.0");
    EXPECT_TRUE(item(0).isActive());
    EXPECT_TRUE(LibHelper::equals(item(0).getPosition(), Vec3(100, 200, 0)));
    // ITEM_POINT is stored as the item's index 3, and the spawn's last argument sets the tool
    // flag, as the second spawn shows.
    EXPECT_EQ(item(0).getIndex(), 3);
    EXPECT_TRUE(item(0).isSpin());
    run("Item.spawn(1, 2, ITEM_EXP, true)");
    EXPECT_EQ(eval("item_number"), "1.0");
    EXPECT_TRUE(item(1).isTool());
}

TEST_F(ItemSoundBinding, AFullPoolYieldsMinusOneAndSpinsNothing) {
    // Filling all 1000 slots from C++ leaves the script spawn no free slot, so it writes -1 and
    // setRota has no target.
    for (int i = 0; i < 1000; ++i) items2D->spawnItem(0, 0, 0, false);
    run("Item.spawn(100, 200, ITEM_POINT, false) Item.setRota(true)");
    EXPECT_EQ(eval("item_number"), "-1.0");
    EXPECT_FALSE(item(0).isSpin());
    run("ItemFunc(true, 1000, false, FUNC_ITEM_ROTA)");  // the code is a local: nil reads as 0
    // Slot 1000 is one past the pool and -3 is negative, so neither rota call touches an item, as
    // the loop over the whole pool confirms.
    run("ItemFunc(true, 1000, false, 2) ItemFunc(true, -3, false, 2)");
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(item(i).isSpin());
}

TEST_F(ItemSoundBinding, SoundEffectsAndMusic) {
    stopAllSe();
    run("play_se(SELECT)");
    EXPECT_TRUE(sePlaying(26));
    run("play_bgm(BOSS_1)");
    EXPECT_EQ(handler.getSoundPlayer()->getCurrentBgm(), 3);
    run("stop_bgm()");  // paused, still current
    EXPECT_EQ(handler.getSoundPlayer()->getCurrentBgm(), 3);
    EXPECT_EQ(LibHelper::isSoundPlaying(sounds->getBgm(3)), 0);
    run("fade_out_bgm()");
    EXPECT_EQ(handler.getSoundPlayer()->getCurrentBgm(), -1);
    run("fade_out_bgm()");  // nothing current: nothing happens
    EXPECT_EQ(handler.getSoundPlayer()->getCurrentBgm(), -1);
}

TEST_F(ItemSoundBinding, IdsOutsideTheTablesAreIgnored) {
    stopAllSe();
    run("play_se(31) play_se(-1) play_se(100000) play_bgm(24) play_bgm(-2)");
    // Every effect id below kSe stays silent, so none of the out-of-table ids was mapped onto a
    // valid one.
    for (int id = 0; id < res::SoundData::kSe; ++id) EXPECT_FALSE(sePlaying(id)) << id;
    EXPECT_EQ(handler.getSoundPlayer()->getCurrentBgm(), -1);
    // The sound codes are globals, and a missing code reads 0, which plays an effect.
    EXPECT_EQ(eval("FUNC_SOUND_FADE_OUT_BGM"), "3");
    // JOIN_CALL is 30 in the prelude, and the nil code reads as the play-effect code 0, so effect
    // 30 plays.
    run("SoundFunc(JOIN_CALL, nil)");
    EXPECT_TRUE(sePlaying(30));
}

TEST_F(ItemSoundBinding, SoundTextOpensItsPreludeWithAnEmptyLine) {
    const std::string text = script::SoundScript(&actions).getText();
    // rfind at position 0 acts as a starts-with check: the text opens with the global sound codes.
    EXPECT_EQ(text.rfind("FUNC_SOUND_PLAY_SE = 0\n", 0), 0u);
    // The empty line between the last constant and the first wrapper function is the separator
    // this test pins.
    EXPECT_NE(text.find("JOIN_CALL = 30\n\nfunction play_se(type)\n"), std::string::npos);
    // The two constant blocks must sit back to back with no separator between them.
    EXPECT_NE(text.find("RING_RING = 23\nBULLET01 = 0\n"), std::string::npos);
}

}  // namespace
