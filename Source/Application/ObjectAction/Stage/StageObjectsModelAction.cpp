/*
 * Holds a fixed pool of ten stage-model objects. setModels fills free slots through spawnModel,
 * readies every active slot and registers its collision model with each character the dictionary
 * lists. update advances all slots every frame. draw skips the pool whenever isHidden holds,
 * leaving it to the back-draw action.
 */
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"

#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOStageObjectsModel/GOStageObjectsModel.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"

namespace act {

StageObjectsModelAction::StageObjectsModelAction(GameMasterHandler* handler) : ObjectAction(handler) {
    for (int i = 0; i < kModelCount; ++i) models_.push_back(std::make_shared<obj::GOStageObjectsModel>(handler));
}

void StageObjectsModelAction::start() {
    // Either sibling may be absent: without the dictionary no collision model is registered, and
    // without the bomb only 2D mode hides the models.
    playerDictionary_ = findSibling<PlayerDictionaryAction>();
    bomb_ = findSibling<PlayerBomAction>();
}

void StageObjectsModelAction::resetModels() {
    for (auto& model : models_) model = std::make_shared<obj::GOStageObjectsModel>(getHandler());
}

void StageObjectsModelAction::spawnModel(const Vec3& position, int id) {
    for (const auto& model : models_) {
        // Slots are taken in order; with all ten active the id is dropped, so an eleventh id
        // passed to setModels gets no slot.
        if (model->isActive()) continue;
        model->activate();
        model->setPosition(position);
        model->setIndex(id);
        model->setSize(2.0f);
        return;
    }
}

void StageObjectsModelAction::setModels(const std::vector<int>& ids) {
    for (int id : ids) spawnModel(Vec3(0.0f, 0.0f, 0.0f), id);
    // Runs over every active slot, not only the ones this call placed.
    for (const auto& model : models_) {
        if (!model->isActive()) continue;
        model->setupModel();
        model->setupCollisionModel();
        if (playerDictionary_ == nullptr) continue;
        const int collision = model->getCollisionModel();
        for (const auto& character : playerDictionary_->getPlayers()) character->getHandleCollider()->addModel(collision);
    }
}

void StageObjectsModelAction::setUseDistantModels(bool on) {
    for (const auto& model : models_) model->setDistantView(on);
}

bool StageObjectsModelAction::isHidden() const {
    return getHandler()->is2DMode() || (bomb_ != nullptr && bomb_->isBombActive());
}

void StageObjectsModelAction::draw() {
    if (isHidden()) return;
    for (const auto& model : models_) model->draw();
}

// Runs even on frames when draw is skipped by isHidden.
void StageObjectsModelAction::update() {
    for (const auto& model : models_) model->update();
}

}  // namespace act
