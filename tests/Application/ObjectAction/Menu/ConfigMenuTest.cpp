/*
 * Exercises the configuration scene without a window. The fixture writes config.dat into a scratch
 * folder, scrambled unless the debug switch is on, then loads it through the resource loader as
 * start-up does and applies the key mapping and volumes. It then adds and starts ConfigMenuAction,
 * after which the system and controller menu actions are looked up by exact type. Each frame
 * clears the test input, sets the given scan codes and pad bits, updates the key input and runs
 * every action once. The tests cover value steps and wrapping, the handover to the controller menu
 * and its quiet updates, reset, save, a first start, missing members, button capture and failed
 * writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/ConfigMenuAction.h"
#include "Application/ObjectAction/Menu/KeyConfigAction.h"
#include "Application/ObjectAction/Menu/SystemConfigMenuAction.h"
#include "Application/UI/MessageWindowUI.h"
#include "Common/DebugSwitch.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using nlohmann::json;
using System = act::SystemConfigMenuAction;
using Keys = act::KeyConfigAction;

// Keyboard scan codes fed to frame and press; kShot is the key used to choose a row.
constexpr int kUp = 200, kLeft = 203, kRight = 205, kShot = 44, kDown = 208;

// The configuration scene's three actions without a window, on a scratch
// folder whose config.dat the test writes or leaves out.
class ConfigMenu : public ::testing::Test {
protected:
    // The key input is a shared instance, so both the constructor and the destructor clear the
    // test input and restore the default mapping.
    ConfigMenu() {
        LibHelper::clearInputForTesting();
        app::keyInput().setDefaults(0);
        // Giving the handler this sound player lets the tests read the volumes that the menu
        // applies.
        handler.setSoundPlayer(sound);
    }
    ~ConfigMenu() override {
        LibHelper::clearInputForTesting();
        app::keyInput().setDefaults(0);
    }

    void writeConfig(const json& document) const {
        // The user-data path is made relative to the working directory before it is handed to the
        // scratch folder; the same scramble call undoes the text in readConfig.
        const std::string text = document.dump(4);
        dir.write(std::filesystem::path(LibHelper::userDataPath("config")).lexically_relative(".").string(),
                  debugSwitch() ? text : res::SaveData::scramble(text));
    }
    static json readConfig() {
        const std::string bytes = LibHelper::readUserData("config");
        // A missing or empty file reads as json null, so a test can compare it against a document
        // or see that nothing was written.
        if (bytes.empty()) return nullptr;
        return json::parse(debugSwitch() ? bytes : res::SaveData::scramble(bytes));
    }
    // Loads config.dat as the start-up does, then enters the scene's actions.
    void open() {
        // The document is loaded, the mapping applied and the volumes set before the actions
        // start, so the menus see the same mapping and volumes as at start-up.
        config = loader->get<res::ConfigData>();
        app::keyInput().applyKeyConfig(0, config->getDocument());
        sound->loadConfigVolume();
        component.addAction<act::ConfigMenuAction>();
        component.startAll();
        // findExact matches the exact type, so System and Keys are the only entries these pointers
        // can hold.
        system = static_cast<System*>(component.findExact(typeid(System)));
        keys = static_cast<Keys*>(component.findExact(typeid(Keys)));
    }
    // One frame with the keys (scan codes) and pad bits held.
    void frame(std::initializer_list<int> codes = {}, int pad = 0) {
        // Clearing first means any key not listed is released this frame, which makes a listed key
        // a fresh press after an empty frame.
        LibHelper::clearInputForTesting();
        for (int c : codes) LibHelper::setKeyForTesting(c, true);
        LibHelper::setPadForTesting(pad);
        app::keyInput().updateKeyboard();
        app::keyInput().update();
        component.updateAll();
    }
    // The empty second frame releases everything, so back-to-back presses each count as new.
    void press(std::initializer_list<int> codes = {}, int pad = 0) {
        frame(codes, pad);
        frame();
    }
    // Opens the controller menu from the system menu and waits out its quiet updates.
    void openKeys() {
        // press spends two updates (the opening one and the release), and the loop adds
        // kQuietUpdates minus 2 more, so exactly kQuietUpdates have passed and the next frame's
        // keys count.
        system->setCursor(System::ROW_CONTROLLER);
        press({kShot});
        ASSERT_TRUE(keys->isShown());
        for (int i = 2; i < Keys::kQuietUpdates; ++i) frame();
    }
    json& document() const { return config->getDocument(); }

    kwtest::ScratchDir dir;
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    std::shared_ptr<app::SoundPlayer> sound = std::make_shared<app::SoundPlayer>(loader->getResourceList());
    GameMasterHandler handler{loader};
    component::ObjectActionComponent component{&handler};
    res::ConfigData* config = nullptr;
    System* system = nullptr;
    Keys* keys = nullptr;
};

// A full saved document; key_config maps each control member to a pad button number.
const json kSaved = {{"bgm_vol", 40}, {"se_vol", 70}, {"window_size", 2}, {"enable_post_effect", 0},
                     {"key_config", {{"z", 6}, {"x", 5}, {"c", 11}, {"l_shift", 10}, {"shot_angle_lock", 12}, {"esc", 13}}}};

TEST_F(ConfigMenu, TheSystemMenuIsShownFirstAndTheControllerMenuHidden) {
    writeConfig(kSaved);
    open();
    EXPECT_TRUE(system->isShown());
    EXPECT_FALSE(keys->isShown());
    // A window_size of 2 is shown as 1920 x 1080 and a post effect of 0 as enabled, as the step
    // cases also show.
    EXPECT_EQ(system->rowText(0), "BGM音量: 40");
    EXPECT_EQ(system->rowText(2), "ウィンドウサイズ: 1920 x 1080");
    EXPECT_EQ(system->rowText(3), "ポストエフェクト(高負荷): 有効(重いかも！)");
    EXPECT_EQ(system->rowText(4), "コントローラー設定");
}

// Each step re-applies both volumes at once, whatever the row.
TEST_F(ConfigMenu, StepsWrapAndReapplyTheVolumes) {
    // Each case sets one member in memory, steps it once with left or right, then checks the
    // member, the row text and both volumes.
    struct Case {
        int row;
        json start;  // the row's member before the step
        int key;
        json expected;
        const char* shown;
    };
    // Volumes wrap between 0 and 100, window size runs 0 to 3 and post effect 0 to 1; out-of-range
    // values match stepping and then wrapping by the row's count: 7 + 1 gives 0, -1 - 1 = -2 gives
    // 2, and post effect 5 - 1 = 4 gives 0.
    const Case cases[] = {
        {System::ROW_BGM_VOLUME, 0, kLeft, 100, "BGM音量: 100"},
        {System::ROW_BGM_VOLUME, 100, kRight, 0, "BGM音量: 0"},
        {System::ROW_SE_VOLUME, 0, kLeft, 100, "SE音量: 100"},
        {System::ROW_SE_VOLUME, 55, kRight, 56, "SE音量: 56"},
        {System::ROW_WINDOW_SIZE, 3, kRight, 0, "ウィンドウサイズ: 848 x 480"},
        {System::ROW_WINDOW_SIZE, 0, kLeft, 3, "ウィンドウサイズ: フルスクリーン"},
        {System::ROW_POST_EFFECT, 1, kRight, 0, "ポストエフェクト(高負荷): 有効(重いかも！)"},
        {System::ROW_POST_EFFECT, 0, kLeft, 1, "ポストエフェクト(高負荷): 無効"},
        // Hand-edited values out of range come back by the same steps.
        {System::ROW_WINDOW_SIZE, 7, kRight, 0, "ウィンドウサイズ: 848 x 480"},
        {System::ROW_WINDOW_SIZE, -1, kLeft, 2, "ウィンドウサイズ: 1920 x 1080"},
        {System::ROW_POST_EFFECT, 5, kLeft, 0, "ポストエフェクト(高負荷): 有効(重いかも！)"},
    };
    // Indexed by c.row, so the first four row ids double as indices into this list.
    static const char* const members[] = {"bgm_vol", "se_vol", "window_size", "enable_post_effect"};
    writeConfig(kSaved);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.start);
        document()[members[c.row]] = c.start;
        system->setCursor(c.row);
        press({c.key});
        EXPECT_EQ(document()[members[c.row]], c.expected);
        EXPECT_EQ(system->rowText(c.row), c.shown);
        // Both volumes match the document after every step, even on the window and post-effect
        // rows.
        EXPECT_EQ(sound->getBgmVolume(), document()["bgm_vol"].get<int>());
        EXPECT_EQ(sound->getSeVolume(), document()["se_vol"].get<int>());
    }
    // No step writes the file, so it still holds kSaved after all the cases.
    EXPECT_EQ(readConfig(), kSaved) << "steps stay in memory";
}

TEST_F(ConfigMenu, RowsFourToSevenStepNothingButReapplyTheVolumes) {
    writeConfig(kSaved);
    open();
    const json before = document();
    document()["bgm_vol"] = 15;
    document()["se_vol"] = 25;
    // Rows alternate left and right by parity; none of them changes a document member, yet each
    // reapplies the in-memory volumes.
    for (int row = System::ROW_CONTROLLER; row <= System::ROW_TITLE; ++row) {
        SCOPED_TRACE(row);
        // The sound is set to 100 first so that reading 15 and 25 afterwards proves the volumes
        // were reapplied.
        sound->setVolume(100, 100);
        system->setCursor(row);
        press({row % 2 ? kLeft : kRight});
        EXPECT_EQ(sound->getBgmVolume(), 15);
        EXPECT_EQ(sound->getSeVolume(), 25);
        EXPECT_EQ(document()["window_size"], before["window_size"]);
        EXPECT_EQ(document()["enable_post_effect"], before["enable_post_effect"]);
    }
}

// The controller row hands over with the cursor kept for the return; row 8 returns.
TEST_F(ConfigMenu, TheControllerRowHandsOverAndRowEightComesBack) {
    writeConfig(kSaved);
    open();
    openKeys();
    EXPECT_FALSE(system->isShown());
    // The system menu keeps its cursor on the controller row while hidden, so the return lands on
    // the same row.
    EXPECT_EQ(system->getCursor(), System::ROW_CONTROLLER);
    EXPECT_EQ(keys->getCursor(), 0);
    EXPECT_EQ(keys->rowText(0), "ショット(Z): 6");
    keys->setCursor(Keys::ROW_BACK);
    press({kShot});
    EXPECT_TRUE(system->isShown());
    EXPECT_FALSE(keys->isShown());
    EXPECT_EQ(system->getCursor(), System::ROW_CONTROLLER);
}

TEST_F(ConfigMenu, TheControllerMenuIgnoresKeysForFourUpdates) {
    writeConfig(kSaved);
    open();
    system->setCursor(System::ROW_CONTROLLER);
    frame({kShot});  // the opening update is the first quiet one
    for (int i = 2; i <= Keys::kQuietUpdates; ++i) frame({kDown});
    EXPECT_EQ(keys->getCursor(), 0);
    frame();
    // After the quiet updates an empty frame releases Down, and only then does a press move the
    // cursor from 0 to 1.
    press({kDown});
    EXPECT_EQ(keys->getCursor(), 1);
}

TEST_F(ConfigMenu, ResetWritesTheFourDefaultsWithoutNoticeOrVolumeChange) {
    writeConfig(kSaved);
    open();
    // Reset writes the four defaults to both the file and the document but leaves key_config,
    // shows no message, and leaves the sound at 40 and 70 until a later step reapplies them.
    system->setCursor(System::ROW_RESET);
    press({kShot});
    json expected = kSaved;
    expected["bgm_vol"] = 100;
    expected["se_vol"] = 100;
    expected["window_size"] = 1;
    expected["enable_post_effect"] = 0;
    EXPECT_EQ(readConfig(), expected);
    EXPECT_EQ(document(), expected);
    EXPECT_FALSE(system->getWindow()->isVisible());
    EXPECT_EQ(sound->getBgmVolume(), 40);
    EXPECT_EQ(sound->getSeVolume(), 70);
}

TEST_F(ConfigMenu, SaveWritesTheDocumentAndSaysSo) {
    writeConfig(kSaved);
    open();
    // The change exists only in memory until the save row writes the whole document.
    document()["window_size"] = 0;
    system->setCursor(System::ROW_SAVE);
    press({kShot});
    EXPECT_EQ(readConfig()["window_size"], 0);
    EXPECT_TRUE(system->getWindow()->isVisible());
    EXPECT_EQ(system->getWindow()->getText(), System::kSaved);
}

// A first start: the four defaults are saved, then the controller menu's start
// writes the live mapping and saves again.
TEST_F(ConfigMenu, AFirstStartWritesTheDefaultsAndTheLiveMapping) {
    // With no file written beforehand, open itself produces the defaults plus the live key mapping
    // and saves them.
    open();
    const json expected = {{"bgm_vol", 100}, {"se_vol", 100}, {"window_size", 1}, {"enable_post_effect", 0},
                           {"key_config", {{"z", 6}, {"x", 5}, {"c", 11}, {"l_shift", 10}, {"shot_angle_lock", 12}, {"esc", 13}}}};
    EXPECT_EQ(readConfig(), expected);
    EXPECT_EQ(document(), expected);
}

// Members a hand-edited file lacks read as their defaults; a key member that
// is missing or no number reads as the button the key uses now.
TEST_F(ConfigMenu, MissingMembersReadAsDefaults) {
    // Missing bgm_vol reads as 100, missing window_size as 1 (shown as 1280 x 720) and missing
    // post effect as 0 (enabled); x is not a number, so it reads as button 5, the key's current
    // button.
    writeConfig({{"se_vol", 30}, {"key_config", {{"z", 7}, {"x", true}}}});
    open();
    EXPECT_EQ(sound->getBgmVolume(), 100);
    EXPECT_EQ(sound->getSeVolume(), 30);
    EXPECT_EQ(system->rowText(0), "BGM音量: 100");
    EXPECT_EQ(system->rowText(2), "ウィンドウサイズ: 1280 x 720");
    EXPECT_EQ(system->rowText(3), "ポストエフェクト(高負荷): 有効(重いかも！)");
    EXPECT_EQ(app::keyInput().getMapping(app::KEY_SHOT), 7);
    EXPECT_EQ(app::keyInput().getMapping(app::KEY_BOMB), 5);
    EXPECT_EQ(keys->buttonOf(0), 7);
    EXPECT_EQ(keys->buttonOf(1), 5);
    EXPECT_EQ(keys->buttonOf(2), 11);
    system->setCursor(System::ROW_BGM_VOLUME);
    press({kLeft});
    // Stepping left from the default gives 100 - 1 = 99 in memory, while the file keeps exactly
    // the hand-edited text.
    EXPECT_EQ(document()["bgm_vol"], 99);
    EXPECT_EQ(readConfig(), json({{"se_vol", 30}, {"key_config", {{"z", 7}, {"x", true}}}}))
        << "nothing is written on entry";
}

// A capture takes the lowest freshly pressed button; directions assign nothing;
// the keys keep their buttons until row 6 saves and applies.
TEST_F(ConfigMenu, CaptureSkipsDirectionsAndAppliesOnlyOnSave) {
    writeConfig(kSaved);
    open();
    openKeys();
    frame();
    press({}, 1 << 0);  // a direction: it moves the cursor down and assigns nothing
    EXPECT_EQ(document()["key_config"], kSaved["key_config"]);
    keys->setCursor(0);
    // Pad buttons 9 and 7 are pressed in the same frame; the capture takes the lower one, so z
    // becomes 7.
    press({}, (1 << 9) | (1 << 7));
    EXPECT_EQ(document()["key_config"]["z"], 7);
    EXPECT_EQ(keys->rowText(0), "ショット(Z): 7");
    // The live mapping and the file keep 6 until the save row applies and writes the capture.
    EXPECT_EQ(app::keyInput().getMapping(app::KEY_SHOT), 6);
    EXPECT_EQ(readConfig()["key_config"]["z"], 6);
    keys->setCursor(Keys::ROW_SAVE);
    press({kShot});
    EXPECT_EQ(readConfig()["key_config"]["z"], 7);
    EXPECT_EQ(app::keyInput().getMapping(app::KEY_SHOT), 7);
    EXPECT_EQ(keys->getWindow()->getText(), System::kSaved);
}

TEST_F(ConfigMenu, RowSevenRestoresTheBuiltInMappingAndSavesIt) {
    json edited = kSaved;
    edited["key_config"] = {{"z", 8}, {"x", 9}, {"c", 4}, {"l_shift", 15}, {"shot_angle_lock", 14}, {"esc", 7}};
    writeConfig(edited);
    open();
    ASSERT_EQ(app::keyInput().getMapping(app::KEY_SHOT), 8);
    openKeys();
    keys->setCursor(Keys::ROW_DEFAULTS);
    // Choosing the defaults row saves kSaved's mapping to the file and applies it live, after
    // which the shot key is button 6 again.
    frame({}, 1 << 8);  // the shot key is now pad button 8
    EXPECT_EQ(readConfig(), kSaved);
    // Relies on the six key ids following KEY_SHOT in the same order as Keys::kMembers.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(app::keyInput().getMapping(app::KEY_SHOT + k), kSaved["key_config"][Keys::kMembers[k]]);
    EXPECT_TRUE(keys->getWindow()->isVisible());
    EXPECT_EQ(keys->getWindow()->getText(), System::kSaved);
}

// A folder where the temporary file goes makes the write fail, even as root.
TEST_F(ConfigMenu, AFailedWriteIsNotShownAsSaved) {
    writeConfig(kSaved);
    open();
    // Both menus' save rows then report kNotSaved, and the file keeps the kSaved content written
    // before.
    std::filesystem::create_directories(LibHelper::userDataPath("config") + ".tmp");
    system->setCursor(System::ROW_SAVE);
    press({kShot});
    EXPECT_EQ(system->getWindow()->getText(), System::kNotSaved);
    openKeys();
    keys->setCursor(Keys::ROW_SAVE);
    press({kShot});
    EXPECT_EQ(keys->getWindow()->getText(), System::kNotSaved);
    EXPECT_EQ(readConfig(), kSaved);
}

}  // namespace
