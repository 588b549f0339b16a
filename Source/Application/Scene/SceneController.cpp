/*
 * Holds one scene per slot, built in the constructor for every slot but quit, and each frame runs
 * the current scene's update, whose return value becomes the current slot. When that slot differs
 * from the previous one, or forceChange() was called, the previous scene's leave runs before the
 * new scene's enter. While the resource loader reports loading, update and draw skip the scene,
 * and draw shows the loader's loading screen instead.
 */
#include "Application/Scene/SceneController.h"

#include "Application/GameMasterHandler.h"
#include "Application/Scene/FrameRateController.h"
#include "Application/Scene/SceneFactory.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace app {

SceneController::SceneController(std::shared_ptr<res::ResourceLoader> loader, std::shared_ptr<SoundPlayer> soundPlayer) {
    handler_ = std::make_shared<GameMasterHandler>(std::move(loader));
    handler_->setSoundPlayer(std::move(soundPlayer));
    // The quit slot stays empty, so each lookup of the current or previous slot checks for quit
    // before indexing.
    for (int i = 0; i < SCENE_COUNT; ++i)
        if (i != SCENE_QUIT) scenes_[static_cast<size_t>(i)] = createScene(i, handler_.get());
    frameRate_ = std::make_shared<FrameRateController>(handler_.get(), 60);
    // The handler learns of the controller only after every scene has been constructed.
    handler_->setSceneController(this);
}

SceneController::~SceneController() = default;

void SceneController::setScene(int index, std::shared_ptr<Scene> scene) {
    // An index out of range or equal to quit is ignored without any error.
    if (index >= 0 && index < SCENE_COUNT && index != SCENE_QUIT) scenes_[static_cast<size_t>(index)] = std::move(scene);
}

std::shared_ptr<Scene> SceneController::getScene(int index) const {
    if (index < 0 || index >= SCENE_COUNT) return nullptr;
    return scenes_[static_cast<size_t>(index)];
}

Scene* SceneController::getCurrentScene() {
    // Ends the process before the empty quit slot could be dereferenced.
    if (current_ == SCENE_QUIT) LibHelper::exitProcess();
    return scenes_[static_cast<size_t>(current_)].get();
}

void SceneController::update() {
    if (handler_->getResourceLoader()->pollLoading()) return;
    Scene* scene = getCurrentScene();
    // Seeding next with the current index makes a scene that requests nothing return its own slot
    // and stay.
    scene->setNext(current_);
    current_ = scene->update();
    // Example: the title (0) returns 2, so the title's leave runs, the play data select's enter
    // runs, and previous becomes 2.
    if (current_ != previous_) forceChange_ = true;
    if (forceChange_) {
        if (previous_ == SCENE_QUIT) LibHelper::exitProcess();
        scenes_[static_cast<size_t>(previous_)]->leave();
        if (current_ == SCENE_QUIT) LibHelper::exitProcess();
        scenes_[static_cast<size_t>(current_)]->enter();
        previous_ = current_;
        forceChange_ = false;
    }
    if (auto player = handler_->getSoundPlayer()) player->updateFade();
    frameRate_->wait();
}

void SceneController::draw() {
    auto loader = handler_->getResourceLoader();
    if (loader->pollLoading()) {
        loader->drawSceneLoading();
        return;
    }
    getCurrentScene()->draw();
    frameRate_->draw();
}

}  // namespace app
