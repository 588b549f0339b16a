#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "Application/Application.h"
#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/KeyConfigAction.h"
#include "Application/ObjectAction/Menu/SystemConfigMenuAction.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/ScoreHistoryMenuAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/MenuLayer.h"
#include "Application/Scene/PlayDataSelectLayer.h"
#include "Application/Scene/ConfigLayer.h"
#include "Application/Scene/SceneController.h"
#include "Application/Scene/TitleLayer.h"
#include "Application/UI/GOMScrollSelector.h"
#include "ReferencePicture.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/PlayData.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

constexpr int kUp = 200, kDown = 208, kLeft = 203, kRight = 205, kZ = 44, kEsc = 1;

// The real game from its start on the sample tree, on the scratch folder that
// holds its user data; a second one on the same folder is a restart.
class FrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        start();
    }
    void TearDown() override { driver.reset(); }

    void start() {
        driver.reset();
        driver = std::make_unique<kwtest::FrameDriver>();
        ASSERT_TRUE(driver->started());
        driver->finishStartupLoading();
        // Only the test moves the mixer, so a play position shows a restart.
        LibHelper::sound::holdDeviceForTesting(true);
    }
    app::SceneController& controller() { return *driver->application().getSceneController(); }
    int scene() { return controller().getCurrentIndex(); }
    app::TitleLayer& title() { return static_cast<app::TitleLayer&>(*controller().getScene(app::SCENE_TITLE)); }
    app::SoundPlayer& sound() { return *controller().getHandler()->getSoundPlayer(); }
    res::ResourceList& resources() { return *driver->application().getResourceLoader()->getResourceList(); }
    nlohmann::json& configDocument() { return resources().at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument(); }
    int titleMusic() { return resources().at<res::SoundData>(res::SLOT_SOUND_DATA)->getBgm(0); }

    void frames(int n) { driver->runFrames(n); }
    // The key held for one frame, released in the next.
    void press(int code) {
        driver->holdKey(code);
        frames(1);
        driver->releaseKey(code);
        frames(1);
    }
    void pressPad(int bits) {
        driver->setPad(bits);
        frames(1);
        driver->setPad(0);
        frames(1);
    }
    // Runs the title until its next update is the one with this counter.
    void titleUntil(int counter) {
        ASSERT_EQ(scene(), app::SCENE_TITLE);
        ASSERT_LE(title().getCounter(), counter);
        frames(counter - title().getCounter());
    }

    kwtest::ScratchDir dir;
    std::unique_ptr<kwtest::FrameDriver> driver;
};

// Keys count from counter 71 on; the change comes 30 updates after the key:
// 10 of decide, 20 of fade-out.
TEST_F(FrontEnd, TitleTimelineAndKeys) {
    // The title is current from the start without an entry: its music comes in
    // the update whose counter is 31.
    frames(31);
    EXPECT_EQ(sound().getCurrentBgm(), -1);
    frames(1);
    EXPECT_EQ(sound().getCurrentBgm(), 0);

    titleUntil(70);
    driver->setPad(1 << 6);  // the shot button
    frames(1);
    driver->setPad(0);
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(),
                                         "Application/Scene/reference/title.png", 24, 0.01));
    // Z makes a fresh press of the shot key in the next update.
    driver->holdKey(kZ);
    frames(1);
    driver->releaseKey(kZ);
    frames(28);
    EXPECT_EQ(scene(), app::SCENE_TITLE);
    frames(1);
    EXPECT_EQ(scene(), app::SCENE_PLAY_DATA_SELECT);
}

// Back from a menu the title music plays on; it is not started again.
TEST_F(FrontEnd, TheMusicPlaysOnAfterAMenu) {
    sound().playBgm(0);
    std::vector<float> mixed(4800 * 2);
    LibHelper::sound::mixForTesting(mixed.data(), 4800);
    const int64_t played = LibHelper::sound::playPositionForTesting(titleMusic());
    ASSERT_GT(played, 0);
    driver->enterScene(app::SCENE_CONFIG);
    // Esc: the scene fades for 20 updates, then the title enters.
    driver->holdKey(kEsc);
    frames(1);
    driver->releaseKey(kEsc);
    frames(19);
    EXPECT_EQ(scene(), app::SCENE_CONFIG);
    frames(1);
    ASSERT_EQ(scene(), app::SCENE_TITLE);
    EXPECT_EQ(title().getCounter(), 0);
    frames(32);
    EXPECT_EQ(sound().getCurrentBgm(), 0);
    EXPECT_GE(LibHelper::sound::playPositionForTesting(titleMusic()), played);
}

TEST_F(FrontEnd, EscSelectsQuitAndNewGameStartsTheGame) {
    controller().getHandler()->setStoryNumber(4);
    resources().at<res::PlayData>(res::SLOT_PLAY_DATA)->setCurrent({{"stage_id", 3}});
    titleUntil(71);
    press(kEsc);
    frames(8);
    EXPECT_EQ(title().getSelector().getSelectedIndex(), app::TitleLayer::ITEM_QUIT);
    EXPECT_EQ(title().getSelector().getLabels()[app::TitleLayer::ITEM_QUIT], "ゲームを終了する");
    press(kDown);  // wraps to the first item
    frames(8);
    ASSERT_EQ(title().getSelector().getSelectedIndex(), app::TitleLayer::ITEM_NEW_GAME);
    driver->holdKey(kZ);
    frames(1);
    driver->releaseKey(kZ);
    EXPECT_EQ(sound().getCurrentBgm(), -1) << "the music fades out";
    frames(28);
    EXPECT_EQ(scene(), app::SCENE_TITLE);
    frames(1);
    EXPECT_EQ(scene(), app::SCENE_GAME);
    EXPECT_TRUE(resources().at<res::PlayData>(res::SLOT_PLAY_DATA)->getCurrent().is_null());
    EXPECT_EQ(controller().getHandler()->getStoryNumber(), 0);
    EXPECT_EQ(controller().getHandler()->getStage(), 1);
}

// Settings made in the scene reach the disk and come back after a restart.
TEST_F(FrontEnd, SettingsSurviveARestart) {
    driver->enterScene(app::SCENE_CONFIG);
    auto& config = static_cast<app::ConfigLayer&>(*controller().getScene(app::SCENE_CONFIG));
    auto* system = static_cast<act::SystemConfigMenuAction*>(
        config.getComponent()->findExact(typeid(act::SystemConfigMenuAction)));
    auto* keys = static_cast<act::KeyConfigAction*>(config.getComponent()->findExact(typeid(act::KeyConfigAction)));
    ASSERT_TRUE(system && keys);
    frames(1);
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(),
                                         "Application/Scene/reference/system_config.png", 24, 0.01));

    // From the defaults: 100 right is 0, then 0 left is 100; the rest by steps.
    press(kRight);
    EXPECT_EQ(system->rowText(0), "BGM音量: 0");
    configDocument()["bgm_vol"] = 42;
    press(kLeft);
    press(kLeft);
    press(kDown);
    press(kLeft);
    EXPECT_EQ(system->rowText(1), "SE音量: 99");
    configDocument()["se_vol"] = 68;
    press(kRight);
    press(kRight);
    press(kDown);
    press(kLeft);  // window 1 -> 0
    press(kDown);
    press(kRight);  // post effect 0 -> 1
    EXPECT_EQ(system->rowText(0), "BGM音量: 40");
    EXPECT_EQ(system->rowText(1), "SE音量: 70");
    EXPECT_EQ(system->rowText(2), "ウィンドウサイズ: 848 x 480");
    EXPECT_EQ(system->rowText(3), "ポストエフェクト(高負荷): 無効");
    press(kDown);
    press(kZ);  // the controller menu
    ASSERT_TRUE(keys->isShown());
    frames(4);
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(),
                                         "Application/Scene/reference/key_config.png", 24, 0.01));
    pressPad(1 << 7);
    EXPECT_EQ(keys->rowText(0), "ショット(Z): 7");
    for (int i = 0; i < 6; ++i) press(kDown);
    ASSERT_EQ(keys->getCursor(), act::KeyConfigAction::ROW_SAVE);
    press(kZ);
    EXPECT_EQ(app::keyInput().getMapping(app::KEY_SHOT), 7);

    start();
    EXPECT_EQ(sound().getBgmVolume(), 40);
    EXPECT_EQ(sound().getSeVolume(), 70);
    const auto* sounds = resources().at<res::SoundData>(res::SLOT_SOUND_DATA);
    EXPECT_FLOAT_EQ(LibHelper::sound::gainForTesting(sounds->getBgm(0)), LibHelper::sound::volumeToGain(80));
    EXPECT_FLOAT_EQ(LibHelper::sound::gainForTesting(sounds->getSe(26)), LibHelper::sound::volumeToGain(140));
    int w = 0, h = 0;
    SDL_GetWindowSize(LibHelper::platform::window(), &w, &h);
    EXPECT_EQ(w, 848);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(resources().at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument()["enable_post_effect"], 1);
    driver->setPad(1 << 7);
    frames(1);
    EXPECT_EQ(app::keyInput().get(app::KEY_SHOT), 1);
    driver->setPad(1 << 6);
    frames(1);
    EXPECT_EQ(app::keyInput().get(app::KEY_SHOT), 0);
    driver->setPad(0);
}

// The score history lists the ten rows and fades back to the title on Esc.
TEST_F(FrontEnd, ScoreHistoryShowsItsRowsAndLeadsBack) {
    driver->enterScene(app::SCENE_SCORE_HISTORY);
    frames(2);
    auto* layer = static_cast<app::MenuLayer*>(controller().getScene(app::SCENE_SCORE_HISTORY).get());
    auto* menu = static_cast<act::ScoreHistoryMenuAction*>(
        layer->getComponent()->findExact(typeid(act::ScoreHistoryMenuAction)));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getRows().size(), 10u);
    EXPECT_EQ(menu->getRows()[0].rfind("01, No Data", 0), 0u) << menu->getRows()[0];
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(),
                                         "Application/Scene/reference/score_history.png", 24, 0.01));
    press(kEsc);
    frames(app::Scene::kFadeFrames - 1);
    EXPECT_EQ(scene(), app::SCENE_TITLE);
}

// One game saved in slot 1: its card reads, the empty ones say so, and choosing it starts the game.
TEST_F(FrontEnd, TheSelectionShowsASavedSlotAndLoadsIt) {
    LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2025, 2, 3, 9, 5, 0}; });
    driver->enterScene(app::SCENE_GAME);
    frames(2);
    auto* game = static_cast<app::GameLayer*>(controller().getScene(app::SCENE_GAME).get());
    act::SaveDataJsonGenerator generator(game->getComponent());
    generator.generate();
    LibHelper::resetDateTimeForTesting();
    auto* play = resources().at<res::PlayData>(res::SLOT_PLAY_DATA);
    ASSERT_TRUE(play->save(generator.getJson(), 1));

    driver->enterScene(app::SCENE_PLAY_DATA_SELECT);
    press(kDown);
    frames(1);
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(),
                                         "Application/Scene/reference/play_data_select.png", 24, 0.01));
    press(kZ);
    frames(app::Scene::kFadeFrames);
    EXPECT_EQ(scene(), app::SCENE_GAME);
    EXPECT_EQ(play->getCurrent(), generator.getJson());
}

}  // namespace
