/*
 * beginModeChange blacks the screen within one frame, locks 3D movement and marks the change
 * active, and changeMode then replaces that fade with a 100-frame one. update counts frames until
 * the fader reaches its end frame, then switchMode applies the target mode and fades back in,
 * unless an area change is still behind black. Mode 0 restores the saved 3D position and the 3D
 * layout; mode 1 saves the position, moves the player to the 2D start, switches the layout, items
 * and models, and starts the boss camera. Other mode values switch nothing but still fade.
 */
#include "Application/ObjectAction/Event/ModeChangeAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Player/Player2DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DFall.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/PlayerUIAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"

namespace act {

void ModeChangeAction::start() {
    // The siblings are looked up once, and each missing one is skipped later.
    camera_ = findSibling<CameraAction>();
    fader_ = findSibling<FaderAction>();
    areaChange_ = findSibling<AreaChangeAction>();
    stageModels_ = findSibling<StageObjectsModelAction>();
    player_ = findSibling<PlayerAction>();
    motion2D_ = findSibling<Player2DMotionAction>();
    motion3D_ = findSibling<Player3DMotionAction>();
    playerUI_ = findSibling<PlayerUIAction>();
    items2D_ = findSibling<Item2DAction>();
    items3D_ = findSibling<Item3DAction>();
}

void ModeChangeAction::beginModeChange(int mode) {
    targetMode_ = mode;
    if (fader_ != nullptr) fader_->fadeOut(1, 255);
    // switchMode releases the lock for modes 0 and 1.
    if (motion3D_ != nullptr) motion3D_->setMoveLock(true);
    active_ = true;
    waitCounter_ = 0;
}

void ModeChangeAction::changeMode(int mode) {
    beginModeChange(mode);
    // The second fade replaces the one-frame fade, so the end frame lies 100 frames ahead.
    if (fader_ != nullptr) fader_->fadeOut(100, 255);
}

// The fader runs later in the frame: its counters here are those of the previous frame.
void ModeChangeAction::update() {
    if (!active_) return;
    // isFadeEnded holds only on the frame whose counter equals the end frame.
    if (fader_ == nullptr || !fader_->isFadeEnded()) {
        ++waitCounter_;
        return;
    }
    switchMode();
    active_ = false;
    // An area change begun with this one is still behind black: its own fade-in shows the
    // new place, so this one does not lighten the old one first.
    if (areaChange_ != nullptr && areaChange_->isFadingOut()) return;
    // fader_ cannot be null here, because the check above returned early in that case.
    fader_->fadeIn(100, 255);
}

void ModeChangeAction::switchMode() {
    GameMasterHandler* handler = getHandler();
    if (targetMode_ == 0) {
        // The position is restored before movement is unlocked and the fall restarts.
        if (player_ != nullptr) player_->restorePosition();
        if (motion3D_ != nullptr) {
            motion3D_->setMoveLock(false);
            if (motion3D_->getFall()) motion3D_->getFall()->start();
        }
        if (playerUI_ != nullptr) playerUI_->setLayout3D();
        handler->set2DMode(false);
        // Leaving 2D clears the 2D items, and entering 2D clears the 3D items.
        if (items2D_ != nullptr) items2D_->clearItems();
        if (stageModels_ != nullptr) stageModels_->setUseDistantModels(false);
    } else if (targetMode_ == 1) {
        if (player_ != nullptr) {
            // The position is saved before the 2D reset, so mode 0 can restore it later.
            player_->savePosition();
            player_->resetPosition2D();
        }
        if (motion3D_ != nullptr) motion3D_->setMoveLock(false);
        if (motion2D_ != nullptr) motion2D_->start();
        if (playerUI_ != nullptr) playerUI_->setLayout2D();
        handler->set2DMode(true);
        if (items3D_ != nullptr) items3D_->clearItems();
        if (stageModels_ != nullptr) stageModels_->setUseDistantModels(true);
        if (camera_ != nullptr) camera_->startBossCamera();
    }
}

}  // namespace act
