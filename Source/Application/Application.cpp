/*
 * Drives the game from start to end: the constructor sets up the library, window and data root,
 * then loads the config and global data before the library starts. init starts the library and
 * builds the scene controller, and run requests the start-up resources and then calls step until
 * the window closes. While start-up loading is on, step draws the loading screen whenever polling
 * returns true; once loading is finished it links the character image sets and the sound settings,
 * and from then on each step updates and draws the scenes. end deletes all images and stops the
 * library, and runGame calls these in order.
 */
#include "Application/Application.h"

#include <algorithm>

#include "Application/DebugKeys.h"
#include "Application/KeyInput.h"
#include "Application/Scene/SceneController.h"
#include "Application/WindowChanger.h"
#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/Images/BackgroundImage.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"
#include "Resource/Images/DifficultyMenuImage.h"
#include "Resource/Images/EventImage.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/Images/LevelUpDisplayImage.h"
#include "Resource/Images/LoadingImage.h"
#include "Resource/Images/NovelImage.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Images/SaveMenuImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/Images/WeaponImage.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Shader/ShaderBinary.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GlobalData.h"
#include "Resource/UserData/PlayData.h"
#include "library/LibHelper/LibHelper.h"

namespace app {

Application::Application() {
    title_ = "Karuveni Nadoro";
    LibHelper::setupLibrary();
    LibHelper::setAlwaysRun(1);
    LibHelper::setWindowTitle(title_);
    LibHelper::setScreenMode(1920, 1080, 32);
    LibHelper::setupDataRoot("dat");
    resourceLoader_ = std::make_shared<res::ResourceLoader>();
    // The config is needed here, before init, because its document is applied to input 0 just
    // below; the global data is requested and its result dropped.
    auto* config = resourceLoader_->get<res::ConfigData>();
    resourceLoader_->get<res::GlobalData>();
    keyInput().setDefaults(0);
    keyInput().applyKeyConfig(0, config->getDocument());
    soundPlayer_ = std::make_shared<SoundPlayer>(resourceLoader_->getResourceList());
    windowChanger_ = std::make_shared<WindowChanger>(resourceLoader_->getResourceList());
}

// These resets only drop this object's references; the scene controller was built from the loader
// and sound player and may still hold them.
Application::~Application() {
    windowChanger_.reset();
    soundPlayer_.reset();
    resourceLoader_.reset();
    sceneController_.reset();
}

int Application::init() {
    const int result = LibHelper::startLibrary();
    // A failed start returns before the scene controller exists, so getSceneController then gives
    // null.
    if (result == -1) return -1;
    LibHelper::setDrawTarget(1);
    LibHelper::setDrawMode(0);
    // The loading image is requested here, before startLoading, so it is not part of the start-up
    // set that drawLoading draws over.
    resourceLoader_->get<res::LoadingImage>();
    sceneController_ = std::make_shared<SceneController>(resourceLoader_, soundPlayer_);
    return result;
}

void Application::beginStartupLoading() {
    res::ResourceLoader& r = *resourceLoader_;
    // Every resource below is requested between startLoading and setStartupLoading(true); the
    // player, enemy and NPC image sets are kept because afterLoading links them once loading has
    // finished.
    r.startLoading();
    r.get<res::ScoreBoradImage>();
    r.get<res::LayerScreenImage>();
    r.get<res::LevelUpDisplayImage>();
    r.get<res::InGameMenuImage>();
    r.get<res::SaveMenuImage>();
    r.get<res::DifficultyMenuImage>();
    r.get<res::ShopPanelImage>();
    playerImage_ = r.get<res::PlayerImage>();
    enemyImage_ = r.get<res::EnemyImage>();
    npcImage_ = r.get<res::NpcImage>();
    r.get<res::BackgroundImage>();
    r.get<res::BulletImage>();
    r.get<res::WeaponImage>();
    r.get<res::ParticleImage>();
    r.get<res::NovelImage>();
    r.get<res::ItemImage>();
    r.get<res::FontImage>();
    r.get<res::EventData>();
    r.get<res::ItemData>();
    r.get<res::WeaponData>();
    r.get<res::ShaderBinary>();
    r.get<res::SoundData>();
    r.get<res::PlayData>();
    r.get<res::EventImage>();
    r.setStartupLoading(true);
}

bool Application::step() {
    if (!pumpMessages()) return false;
    // No scene runs during start-up loading. A frame is drawn and paced only when pollLoading
    // returns true, and the first step that sees the load finished runs afterLoading before it
    // clears the flag, so afterLoading runs once.
    if (resourceLoader_->isStartupLoading()) {
        if (resourceLoader_->pollLoading()) {
            resourceLoader_->drawLoading();
            LibHelper::flipScreen();
            paceLoadingFrame();
        }
        if (resourceLoader_->isLoadFinished()) {
            afterLoading();
            resourceLoader_->setStartupLoading(false);
        }
    } else {
        frame();
    }
    return true;
}

void Application::run() {
    beginStartupLoading();
    // Each step pumps messages first, so the loop ends on the first step after the library reports
    // that the window has closed.
    while (step()) {
    }
}

// Loading frames keep to 60 a second as the game's do: drawing more of them would
// only take time from the loading threads.
void Application::paceLoadingFrame() {
    // Sleeps for what is left of 16 ms since the last loading frame ended, at most 16: with the
    // last frame at 1000 and now at 1010 it sleeps 6 ms, while a frame 20 ms late passes -4. The
    // first frame does not sleep.
    const int now = LibHelper::getMillis();
    if (lastLoadingFrame_ >= 0)
        LibHelper::sleep(std::min(lastLoadingFrame_ + kLoadingFrameMillis - now, kLoadingFrameMillis));
    lastLoadingFrame_ = LibHelper::getMillis();
}

void Application::afterLoading() {
    // Runs once, only after every start-up resource has loaded, because it links the NPC images to
    // the player and enemy sets and needs the sound data and the config.
    npcImage_->linkSharedMotions(*playerImage_, *enemyImage_);
    resourceLoader_->getResourceList()->at<res::SoundData>(res::SLOT_SOUND_DATA)->setLoopPositions();
    soundPlayer_->loadConfigVolume();
}

// The scenes update before the screen is cleared and drawn. The debug keys are read after the
// flip, and only while the debug switch is on.
void Application::frame() {
    sceneController_->update();
    LibHelper::clearScreen();
    sceneController_->draw();
    LibHelper::flipScreen();
    if (debugSwitch()) {
        debugKeysAfterFrame();
        debugPauseKey();
    }
}

bool Application::pumpMessages() {
    // A nonzero result from the message step ends the loop before any input is read; otherwise the
    // keyboard is read first, and the key state is updated after it.
    if (LibHelper::processMessage() != 0) return false;
    keyInput().updateKeyboard();
    keyInput().update();
    return true;
}

void Application::end() {
    // Images are deleted before the library ends.
    LibHelper::deleteAllImages();
    LibHelper::endLibrary();
}

namespace {

// A data root that cannot be opened at all ends the start as a failed library start
// does, but says why on the screen too, since a player started from a window sees no
// terminal, and in Log.txt, in the same words, where a start writes its line.
int failedStart(const std::string& why) {
    // The log line gets the bare reason, while the start-failure log and the screen get it after
    // the heading, with a full stop added.
    const std::string heading = "Karuveni Nadoro cannot start:", reason = why + ".";
    kwlog::writef(kwlog::Level::Error, kwlog::Area::Game, "the game cannot start: %s", why.c_str());
    LibHelper::writeStartFailureLog(heading + " " + reason);
    LibHelper::showStartFailure({heading, "", reason, "", "Press a key or close the window to end."});
    return -1;
}

}  // namespace

int runGame() {
    auto application = std::make_unique<Application>();
    // The application is built first, so the data root has been set up before its error is
    // checked. A bad data root returns -1 without calling init or end.
    if (const std::string why = LibHelper::dataRootError(); !why.empty()) return failedStart(why);
    if (application->init() == -1) return -1;
    application->run();
    // After the loop ends, the program waits for a key before shutting down.
    LibHelper::waitKey();
    application->end();
    return 0;
}

}  // namespace app
