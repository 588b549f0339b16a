/*
 * Player state that strikes every third frame while the player weapon action is charging and its
 * charge count is at or past the weapon's charge time. A strike spawns a ripple effect at a random
 * point near the owner's screen point, with a random size and angle. It then adds one damage
 * circle to both the boss and the minion actions and plays a sound.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAMiraLevel1.h"

#include <algorithm>

#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Effect/EffectPatternRipples.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCAMiraLevel1::GOCAMiraLevel1(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(false);
    iconIndex_ = 0;
    weapon_ = findAction<act::PlayerWeaponAction>();
    minions_ = findAction<act::MinionAction>();
    bosses_ = findAction<act::BossAction>();
}

void GOCAMiraLevel1::updateOnPlayer() {
    const bool charged = weapon_ && weapon_->isCharging() &&
                         weapon_->getChargeCount() >= weapon_->getWeapon()->getStatus()->getChargeTime();
    if (charged && getCount() % 3 == 0) strike();
    if (isExpired()) setActive(false);
}

void GOCAMiraLevel1::strike() {
    Vec3 p = screenPoint();
    // Each axis offset is an integer from -700 to 700.
    p.x += static_cast<float>(LibHelper::randomFresh(10000) * 1400 / 10000 - 700);
    p.y += static_cast<float>(LibHelper::randomFresh(10000) * 1400 / 10000 - 700);
    // g lies between 0.5 and 0.9. It is the ripple size, and times 500 it gives a damage radius of
    // 250 to 450.
    const double g = LibHelper::randomFresh(10000) * 0.4 / 10000 - 0.2 + 0.7;
    const double angle = LibHelper::randomFresh(10000) * 2.0943951023932 / 10000 - 1.0471975511966;
    if (auto* ripples = effectPattern<act::EffectPatternRipples>()) {
        const auto mira = getResourceList()->at<res::PlayerBomImage>(res::SLOT_PLAYER_BOM_IMAGE)->getMira();
        const int hand = mira && mira->getLevel1() ? mira->getLevel1()->getPunchHand() : 0;
        if (auto effect = ripples->spawn(p, hand)) {
            effect->setSize(static_cast<float>(g));
            effect->setAngle(static_cast<float>(angle));
        }
    }
    // The player level is clamped to 15..18, so damage runs from (15 + 30) * 3 = 135 to (18 + 30)
    // * 3 = 144. A level 10 player deals 135.
    const int damage = (std::clamp(playerStatus()->getLevel(), 15, 18) + 30) * 3;
    const float radius = static_cast<float>(g * 500.0);
    if (bosses_) bosses_->addDamageArea(p, radius, damage);
    if (minions_) minions_->addDamageArea(p, radius, damage);
    playSe(19);
}

}  // namespace obj
