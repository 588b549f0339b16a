/*
 * Drives the play-data selection layer one update at a time without a window, by faking held keys
 * and reading back the scene index the layer returns. The fixture saves one game into slot 1 and
 * clears the current play document, so each test starts with the cursor on an empty slot 0. The
 * tests check that empty and damaged slots refuse the shot key, that a chosen slot becomes the
 * current document and fades to the game, and that cancel fades back to the title.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/Scene/PlayDataSelectLayer.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/PlayData.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// Key codes passed to setKeyForTesting in frame(); the tests use them as down, shot and escape.
constexpr int kDown = 208, kShot = 44, kEsc = 1;

// The selection without a window: slot 1 holds a game, slots 0 and 2 are empty.
class PlayDataSelect : public ::testing::Test {
protected:
    PlayDataSelect() {
        // Input is global state shared by every test, so it is cleared here and again in the
        // destructor to keep held keys from reaching the next test.
        LibHelper::clearInputForTesting();
        app::keyInput().setDefaults(0);
        handler.setSoundPlayer(sound);
        play = loader->get<res::PlayData>();
        // After slot 1 gets the saved document, the current one is cleared, so the tests can tell
        // a real selection (getCurrent equals saved) from none (is_null).
        play->save(saved, 1);
        play->setCurrent(nullptr);
    }
    ~PlayDataSelect() override { LibHelper::clearInputForTesting(); }

    // One update with the keys held; the scene's next index.
    int frame(std::initializer_list<int> codes = {}) {
        // Each call starts with no keys held, so a key given to one call counts as released in the
        // next.
        LibHelper::clearInputForTesting();
        for (int c : codes) LibHelper::setKeyForTesting(c, true);
        // The keyboard is read first and only then turned into key input, so the layer sees this
        // call's keys.
        app::keyInput().updateKeyboard();
        app::keyInput().update();
        // Setting the next index back to this scene before each update means the returned index
        // shows only a change made during this update.
        layer.setNext(app::SCENE_PLAY_DATA_SELECT);
        return layer.update();
    }

    kwtest::ScratchDir dir;
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    std::shared_ptr<app::SoundPlayer> sound = std::make_shared<app::SoundPlayer>(loader->getResourceList());
    GameMasterHandler handler{loader};
    app::PlayDataSelectLayer layer{&handler};
    res::PlayData* play = nullptr;
    const nlohmann::json saved = {{"stage_id", 1}, {"story_number", 3}};
};

TEST_F(PlayDataSelect, AnEmptySlotShowsItsNoticeAndCannotBeChosen) {
    EXPECT_STREQ(layer.cursorNotice(), app::PlayDataSelectLayer::kEmptyText);
    // The shot key on the empty slot leaves the index unchanged, requests no change and starts no
    // fade.
    EXPECT_EQ(frame({kShot}), app::SCENE_PLAY_DATA_SELECT);
    EXPECT_FALSE(layer.isChangeRequested());
    EXPECT_FALSE(layer.getFade().isRunning());
    EXPECT_TRUE(play->getCurrent().is_null());
}

// A chosen slot becomes the current play document; the game comes after the 20-update fade.
TEST_F(PlayDataSelect, AChosenSlotStartsTheGameAfterTheFade) {
    // Down moves the cursor to slot 1, and the empty frame releases the key before the cursor is
    // checked.
    frame({kDown});
    frame();
    ASSERT_EQ(layer.getSelector().getCursor(), 1);
    EXPECT_STREQ(layer.cursorNotice(), "");
    EXPECT_EQ(frame({kShot}), app::SCENE_PLAY_DATA_SELECT);
    EXPECT_EQ(play->getCurrent(), saved);
    EXPECT_TRUE(layer.getFade().isRunning());
    // The shot update starts the fade. With kFadeFrames at 20, this loop runs 19 more updates that
    // still return this scene while escape is held. The 20th update after the shot returns
    // SCENE_GAME.
    for (int i = 1; i < app::Scene::kFadeFrames; ++i) EXPECT_EQ(frame({kEsc}), app::SCENE_PLAY_DATA_SELECT) << i;
    EXPECT_EQ(frame(), app::SCENE_GAME);
}

// A slot whose file does not read shows the damaged line and cannot be chosen either.
TEST_F(PlayDataSelect, ADamagedSlotShowsItsNoticeAndCannotBeChosen) {
    // Text that is not JSON in slot 0's file marks that slot damaged after the reload, and the
    // cursor still sits on slot 0.
    dir.write("userdata/play_0.dat", "{not json");
    play->load();
    ASSERT_TRUE(play->isDamaged(0));
    EXPECT_STREQ(layer.cursorNotice(), app::PlayDataSelectLayer::kDamagedText);
    EXPECT_EQ(frame({kShot}), app::SCENE_PLAY_DATA_SELECT);
    EXPECT_FALSE(layer.isChangeRequested());
    EXPECT_TRUE(play->getCurrent().is_null());
}

TEST_F(PlayDataSelect, CancelFadesBackToTheTitle) {
    // Escape starts the fade, and the same count of updates as in the game case ends on
    // SCENE_TITLE.
    frame({kEsc});
    for (int i = 1; i < app::Scene::kFadeFrames; ++i) frame();
    EXPECT_EQ(frame(), app::SCENE_TITLE);
    EXPECT_TRUE(play->getCurrent().is_null());
}

}  // namespace
