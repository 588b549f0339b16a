/*
 * Drives the player's 2D movement. Each moveAngle call passes step an angle in radians and the
 * matching turn hook. step runs the hook on the active table (the right table while the 2D
 * direction is 1, else the front one), applies that table's motion, turns the sprite and starts
 * the 2D mover at the move speed. moving_ stays true until stop clears it, and update gives the
 * idle pose only while it is false.
 */
#include "Application/ObjectAction/Player/Player2DMotionAction.h"

#include <numbers>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/ObjectAction/Player/Player2DDirectionMotion.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

Player2DMotionAction::Player2DMotionAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      front_(std::make_shared<Player2DFrontMotion>(handler)),
      right_(std::make_shared<Player2DRightMotion>(handler)) {}

Player2DMotionAction::~Player2DMotionAction() = default;

void Player2DMotionAction::start() {
    // Either lookup may fail: without the player action step and update do nothing, and without
    // the speed action steps move at speed 0.
    player_ = findSibling<PlayerAction>();
    moveSpeed_ = findSibling<PlayerMoveSpeedAction>();
    moving_ = false;
}

Player2DDirectionMotion& Player2DMotionAction::activeTable() const {
    if (getHandler()->get2DDirection() == 1) return *right_;
    return *front_;
}

void Player2DMotionAction::applyMotion() {
    auto& motion = *player_->getPlayer()->getMotion();
    const int wanted = activeTable().getMotion();
    // The motion is set only on a change, so an unchanged motion is not set again each frame.
    if (motion.getMotion() != wanted) motion.setMotion(wanted);
}

void Player2DMotionAction::step(float angle, void (Player2DDirectionMotion::*turn)()) {
    if (!player_) return;
    Player2DDirectionMotion& table = activeTable();
    // The hook sets the table's stored direction, which is read back below to turn the sprite.
    angle_ = angle;
    (table.*turn)();
    moving_ = true;
    applyMotion();
    const auto player = player_->getPlayer();
    player->setDirection(table.getDirection());
    auto& mover = *player->getMover2D();
    // The mover takes the angle in radians, e.g. moveAngle90 passes pi/2, about 1.571.
    mover.set(moveSpeed_ ? moveSpeed_->getSpeed() : 0.0f, angle, 1);
    mover.start();
}

void Player2DMotionAction::moveAngle0() { step(0.0f, &Player2DDirectionMotion::turn0); }
// Degrees become radians as deg * pi / 180: 315 gives 7pi/4, about 5.498.
void Player2DMotionAction::moveAngle315() { step(7.0f * kPi / 4.0f, &Player2DDirectionMotion::turn315); }
void Player2DMotionAction::moveAngle270() { step(3.0f * kPi / 2.0f, &Player2DDirectionMotion::turn270); }
void Player2DMotionAction::moveAngle225() { step(5.0f * kPi / 4.0f, &Player2DDirectionMotion::turn225); }
void Player2DMotionAction::moveAngle180() { step(kPi, &Player2DDirectionMotion::turn180); }
void Player2DMotionAction::moveAngle135() { step(3.0f * kPi / 4.0f, &Player2DDirectionMotion::turn135); }
void Player2DMotionAction::moveAngle90() { step(kPi / 2.0f, &Player2DDirectionMotion::turn90); }
void Player2DMotionAction::moveAngle45() { step(kPi / 4.0f, &Player2DDirectionMotion::turn45); }

void Player2DMotionAction::update() {
    // Nothing happens in 3D mode, after a step that stop has not cleared yet, or when the player
    // action was not found.
    if (!getHandler()->is2DMode() || moving_ || !player_) return;
    applyMotion();
    Player2DDirectionMotion& table = activeTable();
    table.turnIdle();
    player_->getPlayer()->setDirection(table.getDirection());
}

}  // namespace act
