#include "Application/Scene/GameLayer.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/LoadSaveDataAction.h"

namespace app {

GameLayer::GameLayer(GameMasterHandler* handler) : Scene(handler) {}

GameLayer::~GameLayer() = default;

void GameLayer::enter() {
    getHandler()->setStage(1);
    component_ = std::make_shared<component::ObjectActionComponent>(getHandler());
    act::StandardActionSet(component_.get());
    component_->startAll();
    // Once every action has started: a new game (no document) and a loaded
    // slot enter the same way.
    if (auto* loader = static_cast<act::LoadSaveDataAction*>(component_->findExact(typeid(act::LoadSaveDataAction))))
        loader->load();
}

void GameLayer::draw() {
    if (component_) component_->drawAll();
}

int GameLayer::update() {
    if (component_) component_->updateAll();
    return getNext();
}

// Every action goes with the component, and with them the scene's objects and scripts.
void GameLayer::leave() { component_.reset(); }

}  // namespace app
