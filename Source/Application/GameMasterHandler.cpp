/*
 * Builds the handler around its resource loader, resets the progress fields, and routes the shared
 * base class's resource and sound lookups through the handler.
 */
#include "Application/GameMasterHandler.h"

#include "Application/Scene/SceneController.h"
#include "Resource/ResourceLoader.h"

GameMasterHandler::GameMasterHandler(std::shared_ptr<res::ResourceLoader> loader)
    : resourceLoader_(std::move(loader)) {}

// Null until a scene controller has been set.
app::Scene* GameMasterHandler::getCurrentScene() const {
    return sceneController_ ? sceneController_->getCurrentScene() : nullptr;
}

void GameMasterHandler::resetProgress() {
    stage_ = 0;
    storyNumber_ = 0;
    difficulty_ = 0;
    direction2D_ = 0;
    direction2DTarget_ = 0;
}

std::shared_ptr<res::ResourceList> BrimoEngineAbstruct::getResourceList() const {
    return handler_->getResourceLoader()->getResourceList();
}

std::shared_ptr<app::SoundPlayer> BrimoEngineAbstruct::getSoundPlayer() const { return handler_->getSoundPlayer(); }
