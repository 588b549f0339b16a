/*
 * Runs the current character's melee weapon. start binds the holder to the current character with
 * a zero wind-up. swing copies the equipped saved weapon's status into the weapon and starts the
 * move for its pattern, at an angle from the 2D direction or from the character's facing. onFrame
 * hands the weapon to the collision test on each frame the base update reaches it. getHitDamage
 * combines the character's melee power with the weapon's status.
 */
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"

#include <numbers>

#include "Application/Collision/PlayerWeaponCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

PlayerWeaponAction::PlayerWeaponAction(GameMasterHandler* handler)
    : WeaponAction(handler), collision_(std::make_shared<collision::PlayerWeaponCollision>(handler)) {}

PlayerWeaponAction::~PlayerWeaponAction() = default;

void PlayerWeaponAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    // Without a player action the holder is null, and swing then returns at once.
    setHolder(playerAction_ ? playerAction_->getPlayer().get() : nullptr);
    collision_->start(getComponent());
    // Set before the base start so the rebuilt moves copy a wind-up of 0.
    setWindUp(0);
    getWeapon()->reset();
    WeaponAction::start();
}

void PlayerWeaponAction::onFrame() { collision_->update(*getWeapon()); }

void PlayerWeaponAction::swing() {
    if (!playerAction_ || !getHolder()) return;
    const auto player = playerAction_->getPlayer();
    const auto& list = *player->getSavedWeaponList();
    const int equipped = list.getUsingWeaponIndex();
    if (list.getWeapons().empty() || equipped < 0 || equipped >= static_cast<int>(list.getWeapons().size())) return;
    // The weapon works on a copy of the saved status, so changes to it leave the saved list as it
    // was.
    auto status = std::make_shared<obj::GOWeaponStatus>(list.getWeapons()[static_cast<std::size_t>(equipped)]);
    const auto& weapon = getWeapon();
    weapon->activate();
    weapon->setStatus(status);
    weapon->setIndex(status->getGpathicType());
    setMovePattern(status->getMovePattern());
    if (getHandler()->is2DMode())
        setSwingAngle(getHandler()->get2DDirection() == 0 ? -std::numbers::pi_v<float> / 2.0f : 0.0f);
    else
        setSwingAngle(player->getAngle());
    startMove();
}

int PlayerWeaponAction::getHitDamage() const {
    if (!playerAction_) return 0;
    const auto status = getWeapon()->getStatus();
    // For example, melee power 4 plus hit damage 6 makes 10; with a multiplier of 2 that gives 20.
    return (playerAction_->getPlayer()->getStatus()->getMeleePower() + status->getHitDamage()) *
           status->getDamageMultiplier();
}

}  // namespace act
