/*
 * Moves the player to another area behind a fade. beginAreaChange holds input and events, strips
 * the characters' collisions and clears minions, bullets and 3D items. update waits for the
 * fade-out; then move places the player, loads a different stage or restores the collisions, and
 * starts the fade-in. Once the fade-in ends, finish releases the holds. start must run first, so
 * that the siblings are found.
 */
#include "Application/ObjectAction/Event/AreaChangeAction.h"

#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"

namespace act {

void AreaChangeAction::start() {
    active_ = false;
    fadingOut_ = false;
    fader_ = findSibling<FaderAction>();
    stageLoad_ = findSibling<StageLoadAction>();
    inGameMenu_ = findSibling<InGameMenuAction>();
    eventArea_ = findSibling<EventAreaAction>();
    sceneCounter_ = findSibling<EventAreaSceneCounterAction>();
    keyControlEvent_ = findSibling<KeyControlEventAction>();
    keyControlPlayer_ = findSibling<KeyControlPlayerAction>();
    player_ = findSibling<PlayerAction>();
    playerDictionary_ = findSibling<PlayerDictionaryAction>();
    motion3D_ = findSibling<Player3DMotionAction>();
}

void AreaChangeAction::holdActions(bool held) {
    if (inGameMenu_ != nullptr) inGameMenu_->setStopped(held);
    if (eventArea_ != nullptr) eventArea_->setStopped(held);
    if (sceneCounter_ != nullptr) sceneCounter_->setStopped(held);
    if (keyControlEvent_ != nullptr) keyControlEvent_->setStopped(held);
    // Player input and 3D movement are locked through their own switches, not by stopping those
    // actions.
    if (keyControlPlayer_ != nullptr) keyControlPlayer_->setInputStopped(held);
    if (motion3D_ != nullptr) motion3D_->setMoveLock(held);
}

void AreaChangeAction::beginAreaChange(const Vec3& position, int area) {
    targetPosition_ = position;
    targetArea_ = area;
    // changeArea starts the fade-out again right after this, with 100 in place of 1.
    if (fader_ != nullptr) fader_->fadeOut(1, 255);
    holdActions(true);
    saved_.clear();
    if (playerDictionary_ != nullptr) {
        for (const auto& character : playerDictionary_->getPlayers()) {
            // Models and obstacles are saved in player order and then removed, so nothing collides
            // during the move; move pairs them back by that order.
            saved_.push_back({character->getHandleCollider()->getModels(),
                              character->getCircleCollider()->getObstacles()});
            character->getHandleCollider()->clearModels();
            character->getCircleCollider()->clearObstacles();
        }
    }
    // Minions break with their effect, and the bullets and 3D items of the old area are cleared as
    // well.
    if (auto* minions = findSibling<MinionAction>()) minions->clearMinions(true);
    if (auto* bullets = findSibling<BulletAction>()) bullets->clearBullets(true);
    if (auto* items = findSibling<Item3DAction>()) items->clearItems();
    // Setting fadingOut_ together with active_ makes the following updates wait for the fade-out
    // before calling move.
    active_ = true;
    fadingOut_ = true;
}

void AreaChangeAction::changeArea(const Vec3& position, int area) {
    beginAreaChange(position, area);
    if (fader_ != nullptr) fader_->fadeOut(100, 255);
}

// The fader runs later in the frame: its counters here are those of the previous frame.
void AreaChangeAction::update() {
    if (!active_) return;
    // A missing fader counts as ended, so move and finish then run on two consecutive updates.
    const bool fadeEnded = fader_ == nullptr || fader_->isFadeEnded();
    if (fadingOut_) {
        if (fadeEnded) move();
    } else if (fadeEnded) {
        finish();
    }
}

void AreaChangeAction::move() {
    if (player_ != nullptr && player_->getPlayer()) {
        auto& mover = player_->getPlayer()->getMover3D();
        // Only x and z of the target position are passed to the mover.
        mover->setTarget(targetPosition_.x, targetPosition_.z, 1);
        mover->restart();
    }
    // A stage change discards the saved collisions; staying on the same stage gets them back
    // below.
    if (getHandler()->getStage() != targetArea_ && stageLoad_ != nullptr) {
        stageLoad_->loadStage(targetArea_);
        getHandler()->setStage(targetArea_);
    } else if (playerDictionary_ != nullptr) {
        // No load refills the stage's collision models and NPC circles: give them back.
        const auto characters = playerDictionary_->getPlayers();
        // Characters and saved entries pair by index, and extras on either side are skipped.
        for (std::size_t i = 0; i < characters.size() && i < saved_.size(); ++i) {
            for (int model : saved_[i].models) characters[i]->getHandleCollider()->addModel(model);
            for (const auto& o : saved_[i].obstacles) characters[i]->getCircleCollider()->addObstacle(o.position, o.radius);
        }
    }
    saved_.clear();
    fadingOut_ = false;
    // The fade-in starts here, and update calls finish once it ends.
    if (fader_ != nullptr) fader_->fadeIn(100, 255);
}

void AreaChangeAction::finish() {
    holdActions(false);
    active_ = false;
}

}  // namespace act
