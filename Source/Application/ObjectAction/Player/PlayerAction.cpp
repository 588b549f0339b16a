/*
 * The player's side of the scene. setComponent installs the companion actions, which find this one
 * and each other in their start. update advances the current character, which the dictionary
 * chooses, and refreshes the head and aim points. The shot script loads on the first update after
 * start, once the bullet action is known.
 */
#include "Application/ObjectAction/Player/PlayerAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Player/Player2DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/Player3DTimeMoverAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"
#include "library/LibHelper/LibHelper3D.h"

namespace act {

void PlayerAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    // getPlayer reads this pointer, so getPlayer can be used only after setComponent.
    dictionary_ = component->addAction<PlayerDictionaryAction>();
    component->addAction<PlayerCommonDataAction>();
    component->addAction<Player2DMotionAction>();
    component->addAction<Player3DMotionAction>();
    component->addAction<Player3DTimeMoverAction>();
    component->addAction<Player3DShootAngleAction>();
    component->addAction<PlayerDamageAction>();
    component->addAction<PlayerExperienceAction>();
    component->addAction<PlayerMoveSpeedAction>();
}

void PlayerAction::start() {
    bulletAction_ = findSibling<BulletAction>();
    slow_ = false;
    frameCount_ = 0;
}

std::shared_ptr<obj::GOCPlayer> PlayerAction::getPlayer() const { return dictionary_->getCurrentPlayer(); }

void PlayerAction::update() {
    // frameCount_ is 0 only on the first update after start, so the script loads once each time
    // the action starts.
    if (frameCount_ == 0 && bulletAction_ && bulletAction_->getPlayerShootAction())
        bulletAction_->getPlayerShootAction()->loadScript();
    ++frameCount_;
    const auto player = getPlayer();
    player->update();
    // The head point is the draw position in screen space, 115 px higher: a screen y of 600 gives
    // 485.
    headPoint_ = LibHelper::worldToScreen(player->getDrawPosition());
    headPoint_.y -= 115.0f;
    if (getHandler()->is2DMode())
        aimPoint_ = Vec3(player->getX(), player->getY() - 40.0f, player->getZ());
    else
        aimPoint_ = Vec3(960.0f, 450.0f, 0.0f);
}

void PlayerAction::draw() {
    if (isShownThisFrame()) getPlayer()->draw();
}

// In 3D mode the ranges scale with getScale3D; in 2D mode they are fixed.
float PlayerAction::getGrazeRange() const { return getHandler()->is2DMode() ? 60.0f : 150.0f * getHandler()->getScale3D(); }

float PlayerAction::getHitRange() const { return getHandler()->is2DMode() ? 2.5f : 2.5f * getHandler()->getScale3D(); }

void PlayerAction::savePosition() { savedPosition_ = getPlayer()->getPosition(); }

void PlayerAction::restorePosition() { getPlayer()->setPosition(savedPosition_); }

void PlayerAction::resetPosition2D() {
    // Direction 1 is the turned view: it enters at x 640 and stops at y 540; any other direction
    // enters at x 960 and stops at y 930.
    const bool turned = getHandler()->get2DDirection() == 1;
    const float x = turned ? 640.0f : 960.0f;
    const float targetY = turned ? 540.0f : 930.0f;
    const auto player = getPlayer();
    // Starting at y 1230 means the fly-in rises 300 px in the front view and 690 px in the turned
    // one.
    player->setPosition(Vec3(x, 1230.0f, 0.0f));
    auto& mover = *player->getMover2D();
    // 60 is the length of the fly-in in frames.
    mover.setTarget(x, targetY, 60);
    mover.start();
    mover.setLock(true);
    mover.setBox(true, 360.0f, 110.0f, 1560.0f, 970.0f);
}

}  // namespace act
