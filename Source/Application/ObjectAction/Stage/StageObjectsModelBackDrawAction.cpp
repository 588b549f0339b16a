/*
 * Reuses the model action's interface but draws the other action's pool, not its own.
 */
#include "Application/ObjectAction/Stage/StageObjectsModelBackDrawAction.h"

#include "Application/GameObjects/GOStageObjectsModel/GOStageObjectsModel.h"

namespace act {

void StageObjectsModelBackDrawAction::start() {
    modelAction_ = findSibling<StageObjectsModelAction>();
    // The base start still finds the dictionary and bomb for this instance.
    StageObjectsModelAction::start();
}

void StageObjectsModelBackDrawAction::draw() {
    if (modelAction_ == nullptr || !modelAction_->isHidden()) return;
    for (const auto& model : modelAction_->getModels()) model->draw();
}

}  // namespace act
