/*
 * Turns held and pressed keys into player actions each frame. start caches the sibling actions
 * once. Any of them may be missing, and each use is skipped when its pointer is null, except the
 * player action, whose absence stops update entirely. The direction keys are first reduced to a
 * code by move2D or move3D. That code is then sent to the motion action of the current mode.
 */
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Player/Player2DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/Script/PlayerShootPatternScript.h"

namespace act {

namespace {

// A key value of 1 is taken as the first frame of a press, and any nonzero value as the key being
// held.
bool pressed(int key) { return app::keyInput().get(key) == 1; }
bool held(int key) { return app::keyInput().get(key) != 0; }

}  // namespace

void KeyControlPlayerAction::start() {
    bullets_ = findSibling<BulletAction>();
    player_ = findSibling<PlayerAction>();
    motion2D_ = findSibling<Player2DMotionAction>();
    motion3D_ = findSibling<Player3DMotionAction>();
    shootAngle_ = findSibling<Player3DShootAngleAction>();
    damage_ = findSibling<PlayerDamageAction>();
    bomb_ = findSibling<PlayerBomAction>();
    weapon_ = findSibling<PlayerWeaponAction>();
    menu_ = findSibling<InGameMenuAction>();
    sceneCounter_ = findSibling<EventAreaSceneCounterAction>();
}

// Only stopping clears state; resuming leaves motion, charge and slow for the next update to set
// from the keys.
void KeyControlPlayerAction::setInputStopped(bool stopped) {
    setStopped(stopped);
    if (!stopped) return;
    if (motion3D_) motion3D_->stopMove();
    if (motion2D_) motion2D_->stop();
    if (weapon_) weapon_->setCharging(false);
    if (player_) player_->setSlow(false);
}

// The diagonals are tested before the single keys, so right with up gives ANGLE_315 even if down
// is also held. Left with right and no vertical key stops, and up with down alone gives ANGLE_270.
// Right is 0 and down is 90.
KeyControlPlayerAction::Move2D KeyControlPlayerAction::move2D(bool up, bool down, bool right, bool left) {
    if (right && up) return ANGLE_315;
    if (right && down) return ANGLE_45;
    if (down && left) return ANGLE_135;
    if (left && up) return ANGLE_225;
    if (left && right) return STOP_2D;
    if (up) return ANGLE_270;
    if (right) return ANGLE_0;
    if (down) return ANGLE_90;
    if (left) return ANGLE_180;
    return STOP_2D;
}

// Codes: 0 right, 1 right-up, 2 up, 3 left-up, 4 left, 5 left-down, 6 down, 7 right-down. Three
// keys resolve by the first matching diagonal, so right, up and down give 1.
int KeyControlPlayerAction::move3D(bool up, bool down, bool right, bool left) {
    if (right && up) return 1;
    if (right && down) return 7;
    if (left && down) return 5;
    if (left && up) return 3;
    if (left && right) return kStop3D;
    if (left) return 4;
    if (up) return 2;
    if (right) return 0;
    if (down) return 6;
    return kStop3D;
}

// False when there is no scene counter, so with no event nothing waits.
bool KeyControlPlayerAction::eventWaitsOnMenu() const { return sceneCounter_ && sceneCounter_->isStopped(); }

void KeyControlPlayerAction::update() {
    if (!player_) return;
    // Read before the menu key: opening the in-game menu stops the scene counter too.
    const bool eventWaiting = eventWaitsOnMenu();
    // Shots and melee run before the damage check, so they still work while the player reacts to a
    // hit.
    shoot();
    melee();
    // Slow is refreshed from the key every frame; moveIn3D reads it later in this update to pick
    // walk or run.
    player_->setSlow(held(app::KEY_SLOW));
    // The menu opens only on a fresh press, with its guard off and no event waiting on a menu. The
    // remaining keys are still read this frame.
    if (menu_ && !menu_->isGuard() && pressed(app::KEY_MENU) && !eventWaiting) menu_->open();
    // While damaged, the bomb and movement input are skipped for this frame.
    if (damage_ && damage_->isDamaged()) return;
    const auto& status = *player_->getPlayer()->getStatus();
    // A fresh press fires only with no bomb active and the bomb time at least the cooldown. With a
    // cooldown of 300, a bomb time of 299 ignores the press and 300 fires.
    if (bomb_ && !bomb_->isBombActive() && status.getBomTime() >= status.getBomCooldownTime() &&
        pressed(app::KEY_BOMB) && !eventWaiting)
        bomb_->fire();
    // The handler's mode is checked every frame, so a mode switch takes effect on the next update.
    if (getHandler()->is2DMode())
        moveIn2D();
    else
        moveIn3D();
}

void KeyControlPlayerAction::shoot() {
    // The lock toggles on each fresh press, even when no shot pattern exists.
    if (shootAngle_ && pressed(app::KEY_SHOT_ANGLE_LOCK)) shootAngle_->setAngleLocked(!shootAngle_->isAngleLocked());
    if (!bullets_ || !bullets_->getPlayerShootAction()) return;
    const auto pattern = bullets_->getPlayerShootAction()->getPatternScript();
    if (!pattern) return;
    // Holding shot advances the pattern with the slow flag; releasing sets its count back to 0.
    if (held(app::KEY_SHOT))
        pattern->process(player_->isSlow());
    else
        pattern->setCount(0);
}

void KeyControlPlayerAction::melee() {
    // A missing or disabled weapon ignores the melee key and leaves the charge flag as it was.
    if (!weapon_ || weapon_->isDisabled()) return;
    if (!held(app::KEY_MELEE)) {
        weapon_->setCharging(false);
        return;
    }
    // swing is called on every held frame, including the first.
    weapon_->swing();
    // The first held frame starts charging at 0. Each later frame adds the status weapon charge
    // plus one, so with a weapon charge of 2 the count goes 0, 3, 6.
    if (weapon_->isCharging()) {
        weapon_->addChargeCount(player_->getPlayer()->getStatus()->getWeaponCharge() + 1);
    } else {
        weapon_->setChargeCount(0);
        weapon_->setCharging(true);
    }
}

void KeyControlPlayerAction::moveIn2D() {
    if (!motion2D_) return;
    const Move2D m = move2D(held(app::KEY_UP), held(app::KEY_DOWN), held(app::KEY_RIGHT), held(app::KEY_LEFT));
    // STOP_2D calls stop, so releasing every direction key halts the 2D motion.
    switch (m) {
        case ANGLE_0: motion2D_->moveAngle0(); break;
        case ANGLE_45: motion2D_->moveAngle45(); break;
        case ANGLE_90: motion2D_->moveAngle90(); break;
        case ANGLE_135: motion2D_->moveAngle135(); break;
        case ANGLE_180: motion2D_->moveAngle180(); break;
        case ANGLE_225: motion2D_->moveAngle225(); break;
        case ANGLE_270: motion2D_->moveAngle270(); break;
        case ANGLE_315: motion2D_->moveAngle315(); break;
        case STOP_2D: motion2D_->stop(); break;
    }
}

void KeyControlPlayerAction::moveIn3D() {
    // The talk probe reaches out on the frame of a shot press only.
    const auto probe = player_->getPlayer()->getTalkToCollider();
    probe->setActive(pressed(app::KEY_SHOT));
    if (!motion3D_) return;
    // Walk while slow and run otherwise, set before the direction on every frame.
    motion3D_->setMoveMotion(player_->isSlow() ? Player3DMotionAction::kWalk : Player3DMotionAction::kRun);
    const int d = move3D(held(app::KEY_UP), held(app::KEY_DOWN), held(app::KEY_RIGHT), held(app::KEY_LEFT));
    // kStop3D ends the move; any code from 0 to 7 is passed to move as it is.
    if (d == kStop3D)
        motion3D_->stopMove();
    else
        motion3D_->move(d);
}

}  // namespace act
