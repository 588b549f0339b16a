#include "Application/Application.h"

#include "Application/KeyInput.h"
#include "Application/Scene/SceneController.h"
#include "Application/WindowChanger.h"
#include "Resource/Images/LoadingImage.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GlobalData.h"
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
    auto* config = resourceLoader_->get<res::ConfigData>();
    resourceLoader_->get<res::GlobalData>();
    keyInput().setDefaults(0);
    keyInput().applyKeyConfig(0, config->getDocument());
    soundPlayer_ = std::make_shared<SoundPlayer>(resourceLoader_->getResourceList());
    windowChanger_ = std::make_shared<WindowChanger>(resourceLoader_->getResourceList());
}

Application::~Application() {
    windowChanger_.reset();
    soundPlayer_.reset();
    resourceLoader_.reset();
    sceneController_.reset();
}

int Application::init() {
    const int result = LibHelper::startLibrary();
    if (result == -1) return -1;
    LibHelper::setDrawTarget(1);
    LibHelper::setDrawMode(0);
    resourceLoader_->get<res::LoadingImage>();
    sceneController_ = std::make_shared<SceneController>(resourceLoader_, soundPlayer_);
    return result;
}

void Application::beginStartupLoading() {
    resourceLoader_->startLoading();
    // The start-up resources are requested here as their classes exist.
    resourceLoader_->setStartupLoading(true);
}

bool Application::step() {
    if (!pumpMessages()) return false;
    if (resourceLoader_->isStartupLoading()) {
        if (resourceLoader_->pollLoading()) {
            resourceLoader_->drawLoading();
            LibHelper::flipScreen();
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
    while (step()) {
    }
}

void Application::afterLoading() { soundPlayer_->loadConfigVolume(); }

void Application::frame() {
    sceneController_->update();
    LibHelper::clearScreen();
    sceneController_->draw();
    LibHelper::flipScreen();
}

bool Application::pumpMessages() {
    if (LibHelper::processMessage() != 0) return false;
    keyInput().updateKeyboard();
    keyInput().update();
    return true;
}

void Application::end() {
    LibHelper::deleteAllImages();
    LibHelper::endLibrary();
}

int runGame() {
    auto application = std::make_unique<Application>();
    if (application->init() == -1) return -1;
    application->run();
    LibHelper::waitKey();
    application->end();
    return 0;
}

}  // namespace app
