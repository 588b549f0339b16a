/*
 * Computes the movement speed as a base speed times two factors, the bound shizuku_speed state's
 * and the bomb's, each 1 when missing. The dictionary supplies the base speeds and binds the state
 * on every character change; start() finds the player and bomb siblings.
 */
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"

#include <typeinfo>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAShizukuSpeed.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"

namespace act {

void PlayerMoveSpeedAction::start() {
    player_ = findSibling<PlayerAction>();
    bomb_ = findSibling<PlayerBomAction>();
}

void PlayerMoveSpeedAction::bindShizukuSpeed(const component::GOCAbnormalStateComponent& states) {
    const obj::GOCAbnormalState* state = states.get("shizuku_speed");
    // Only an entry of exactly this dynamic type is bound; any other type, even a derived one,
    // leaves the pointer null and factor() uses 1.
    shizukuSpeed_ = state && typeid(*state) == typeid(obj::GOCAShizukuSpeed)
                        ? static_cast<const obj::GOCAShizukuSpeed*>(state)
                        : nullptr;
}

float PlayerMoveSpeedAction::factor() const {
    const float state = shizukuSpeed_ ? shizukuSpeed_->getSpeedFactor() : 1.0f;
    const float bomb = bomb_ ? bomb_->getSpeedFactor() : 1.0f;
    // The factors multiply: 0.5 and 0.8 give 0.4, so a normal speed of 14.4 becomes 5.76.
    return state * bomb;
}

float PlayerMoveSpeedAction::getSpeed() const {
    // Without a player the normal speed is used.
    return player_ && player_->isSlow() ? getSlowSpeed() : getNormalSpeed();
}

}  // namespace act
