#include "Application/ObjectAction/Event/ModeChangeAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Score/PlayerUIAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"

namespace act {

void ModeChangeAction::start() {
    fader_ = findSibling<FaderAction>();
    areaChange_ = findSibling<AreaChangeAction>();
    stageModels_ = findSibling<StageObjectsModelAction>();
}

void ModeChangeAction::beginModeChange(int mode) {
    targetMode_ = mode;
    if (fader_ != nullptr) fader_->fadeOut(1, 255);
    active_ = true;
    waitCounter_ = 0;
}

void ModeChangeAction::changeMode(int mode) {
    beginModeChange(mode);
    if (fader_ != nullptr) fader_->fadeOut(100, 255);
}

// The fader runs later in the frame: its counters here are those of the previous frame.
void ModeChangeAction::update() {
    if (!active_) return;
    if (fader_ == nullptr || !fader_->isFadeEnded()) {
        ++waitCounter_;
        return;
    }
    switchMode();
    active_ = false;
    // An area change begun with this one is still behind black: its own fade-in shows the
    // new place, so this one does not lighten the old one first.
    if (areaChange_ != nullptr && areaChange_->isFadingOut()) return;
    fader_->fadeIn(100, 255);
}

void ModeChangeAction::switchMode() {
    GameMasterHandler* handler = getHandler();
    if (targetMode_ == 0) {
        if (auto* ui = findSibling<PlayerUIAction>()) ui->setLayout3D();
        handler->set2DMode(false);
        if (stageModels_ != nullptr) stageModels_->setUseDistantModels(false);
    } else if (targetMode_ == 1) {
        if (auto* ui = findSibling<PlayerUIAction>()) ui->setLayout2D();
        handler->set2DMode(true);
        if (stageModels_ != nullptr) stageModels_->setUseDistantModels(true);
        if (auto* camera = findSibling<CameraAction>()) camera->startBossCamera();
    }
}

}  // namespace act
