/*
 * Runs each frame on the player while the state is active, speeding up the weapon charge and
 * turning a finished charge into a damage area. A charge is latched once the count reaches the
 * weapon's charge time. When the weapon becomes disabled, a latched charge places the bomb at the
 * player and spawns the area effect. While the bomb runs, bosses and minions take damage around it
 * every third frame until its time is up. The state deactivates itself when it expires.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAAzumaBom.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

namespace {
constexpr int kBombSeconds = 6;
}  // namespace

GOCAAzumaBom::GOCAAzumaBom(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(false);
    iconIndex_ = 0;
    weapon_ = findAction<act::PlayerWeaponAction>();
    minions_ = findAction<act::MinionAction>();
    bosses_ = findAction<act::BossAction>();
}

void GOCAAzumaBom::reset() {
    GOCAbnormalState::reset();
    bombPosition_ = Vec3();
    bombRunning_ = false;
    charged_ = false;
    bombSeconds_ = 0;
    bombCount_ = 0;
}

void GOCAAzumaBom::updateOnPlayer() {
    if (weapon_) {
        // The charge fills five times as fast.
        if (weapon_->isCharging()) weapon_->addChargeCount(4);
        // The latch stays set until the weapon is disabled, even if charging stops first.
        if (weapon_->isCharging() &&
            weapon_->getChargeCount() >= weapon_->getWeapon()->getStatus()->getChargeTime())
            charged_ = true;
        // charged_ is cleared whenever the weapon is disabled, so a charge latched while a bomb is
        // already running is dropped.
        if (weapon_->isDisabled()) {
            if (!bombRunning_ && charged_) {
                bombPosition_ = getPlayerOwner()->getPosition();
                if (!getHandler()->is2DMode()) {
                    // In 3D the bomb is kept in screen coordinates, raised 200 above the player's
                    // projected position.
                    bombPosition_ = LibHelper::worldToScreen(bombPosition_);
                    bombPosition_.y -= 200.0f;
                }
                bombSeconds_ = kBombSeconds;
                bombCount_ = 0;
                if (auto* area = effectPattern<act::EffectPatternDamageArea>()) {
                    const auto azuma = getResourceList()->at<res::PlayerBomImage>(res::SLOT_PLAYER_BOM_IMAGE)->getAzuma();
                    area->spawn(bombPosition_, kBombSeconds, azuma ? azuma->getDamageArea() : 0);
                }
                playSe(13);
                bombRunning_ = true;
            }
            charged_ = false;
        }
    }
    if (bombRunning_) {
        // The radius is 200 in 2D and about 420 in 3D.
        const float radius = getHandler()->is2DMode() ? 200.0f : 419.99997f;
        const GOCPlayerStatus* status = playerStatus();
        const int damage = status->getShotPower() + status->getMeleePower();
        // Hits land on counts 0, 3, 6 and so on, so a 6-second bomb (360 frames) deals 120 hits.
        if (bombCount_ % 3 == 0) {
            if (bosses_) bosses_->addDamageArea(bombPosition_, radius, damage);
            if (minions_) minions_->addDamageArea(bombPosition_, radius, damage);
        }
        ++bombCount_;
        // The bomb stops when the count reaches bombSeconds_ times 60 frames.
        if (bombCount_ == bombSeconds_ * 60) bombRunning_ = false;
    }
    if (isExpired()) setActive(false);
}

}  // namespace obj
