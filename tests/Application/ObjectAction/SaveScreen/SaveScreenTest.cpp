// The save menu, the auto-save notice and the score history drawn by the real
// game under Xvfb, against reference pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlSaveMenuAction.h"
#include "Application/ObjectAction/Menu/ScoreHistoryMenuAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "GameDrawing.h"
#include "ReferencePicture.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/GlobalData.h"
#include "Resource/UserData/PlayData.h"
#include "Resource/Sound/SoundData.h"
#include "Application/UI/MessageWindowUI.h"
#include "library/LibHelper/LibHelperSound.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

class SaveScreen : public kwtest::ComponentDrawingTest {
protected:
    void SetUp() override {
        ComponentDrawingTest::SetUp();
        if (IsSkipped()) return;
        LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2025, 2, 3, 9, 5, 0}; });
        component->addAction<act::EventAreaAction>();
        player = component->addAction<act::PlayerAction>();
        component->addAction<act::KeyControlSaveMenuAction>();
        component->addAction<act::ScoreAction>();
        menu = component->addAction<act::SaveMenuAction>();
        history = component->addAction<act::ScoreHistoryMenuAction>();
        autoSave = component->addAction<act::AutoSaveAction>();
        show();
        player->getPlayer()->setActive(false);
    }
    void TearDown() override {
        LibHelper::resetDateTimeForTesting();
        ComponentDrawingTest::TearDown();
    }
    void press(int key) {
        drawing->driver().holdKey(key);
        frames(1);
        drawing->driver().releaseKey(key);
        frames(1);
    }
    res::ResourceList& resources() { return *handler->getResourceLoader()->getResourceList(); }

    act::PlayerAction* player = nullptr;
    act::SaveMenuAction* menu = nullptr;
    act::ScoreHistoryMenuAction* history = nullptr;
    act::AutoSaveAction* autoSave = nullptr;
};

// Slot 1 saved, the cursor on it; slots 0 and 2 empty.
TEST_F(SaveScreen, SaveMenuMatchesItsReference) {
    player->getPlayer()->getStatus()->setLevel(7);
    menu->open(nullptr);
    press(208);  // down to slot 1
    press(44);   // save
    frames(1);
    ASSERT_FALSE(resources().at<res::PlayData>(res::SLOT_PLAY_DATA)->getSlot(1).is_null());
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/SaveScreen/reference/save_menu.png", 24, 0.01));
    press(45);
    frames(1);
    EXPECT_FALSE(menu->isOpen());
}

// A write that fails plays the cancel sound and says so in a message window.
TEST_F(SaveScreen, AFailedSavePlaysTheCancelSoundAndSaysSo) {
    std::filesystem::create_directories("userdata/play_0.dat.tmp");  // the write cannot go there
    const int cancel = resources().at<res::SoundData>(res::SLOT_SOUND_DATA)->getSe(27);
    LibHelper::stopSound(cancel);
    LibHelper::sound::holdDeviceForTesting(true);  // a short sound must not end while a loaded machine draws
    menu->open(nullptr);
    frames(1);
    press(44);
    EXPECT_EQ(LibHelper::isSoundPlaying(cancel), 1);
    EXPECT_TRUE(menu->getMessageWindow().isVisible());
    EXPECT_EQ(menu->getMessageWindow().getText(), "セーブできませんでした。");
    std::filesystem::remove("userdata/play_0.dat.tmp");
    LibHelper::sound::holdDeviceForTesting(false);
    press(45);
}

// The notice held at full strength, at the bottom left.
TEST_F(SaveScreen, AutoSaveNoticeMatchesItsReference) {
    autoSave->save();
    frames(40);
    EXPECT_TRUE(
        kwtest::matchesReference(screen(), "Application/ObjectAction/SaveScreen/reference/auto_save.png", 24, 0.01));
}

// One recorded entry among nine empty ones, the cursor on the third row.
TEST_F(SaveScreen, ScoreHistoryMatchesItsReference) {
    auto& info = *resources().at<res::GlobalData>(res::SLOT_GLOBAL_DATA)->getInfo();
    const res::GrobalDataInfo saved = info;
    info.score_data_list[1] = {true, "2025/02/03 09:05", 123456u};
    history->updateRows();
    press(208);
    press(208);
    EXPECT_EQ(history->getCursor(), 2);
    EXPECT_TRUE(kwtest::matchesReference(screen(), "Application/ObjectAction/SaveScreen/reference/score_history.png",
                                         24, 0.01));
    info = saved;
}

}  // namespace
