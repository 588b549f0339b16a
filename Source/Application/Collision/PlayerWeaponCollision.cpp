/*
 * Tests the player's melee weapon quad against the bosses and the minions while its hit window is
 * open and no boss weapon is active. Each update first works out the swing's damage and hit-stop
 * timer from the charge, then loops over the bosses and the minions. Every touched target gets the
 * damage and score, starts the timer and, after a full charge, receives the weapon's hit enchants.
 * start must be called with the action component before update; otherwise update returns at once
 * because the player or weapon action is missing.
 */
#include "Application/Collision/PlayerWeaponCollision.h"

#include <algorithm>
#include <typeinfo>

#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/Collision/WeaponEnchant.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace collision {

namespace {

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

// The boss reach is the same in both modes, while minions use a plane circle of 40 in 2D and a
// screen test of 2 in 3D.
constexpr float kBossReach = 150.0f;
constexpr float kMinionReach2D = 40.0f;
constexpr float kMinionReach3D = 2.0f;
constexpr int kMeleeSe = 19;

}  // namespace

void PlayerWeaponCollision::start(component::ObjectActionComponent* actions) {
    minionAction_ = find<act::MinionAction>(actions);
    bossAction_ = find<act::BossAction>(actions);
    playerAction_ = find<act::PlayerAction>(actions);
    weaponAction_ = find<act::PlayerWeaponAction>(actions);
    bossWeaponAction_ = find<act::BossBulletWeaponAction>(actions);
    scoreAction_ = find<act::ScoreAction>(actions);
}

template <class Target>
void PlayerWeaponCollision::hit(obj::GOWeapon& weapon, Target& target, int slot, bool boss) {
    weapon.setHitActive(false);
    // update passes true only inside the boss loop, which needs bossAction_, and false only in the
    // minion loop, which needs minionAction_, so neither is null here.
    if (boss)
        bossAction_->addDamage(slot, damage_);
    else
        minionAction_->addDamage(slot, damage_);
    // Score is 30 per damage point, so a hit of 12 damage adds 360.
    if (scoreAction_ != nullptr) scoreAction_->add(damage_ * 30);
    weaponAction_->startTimer(hitTimer_);
    if (partialCharge_ || !weapon.getStatus()) return;
    // Each enchant entry goes to the player when its name is a supporting state, and to the struck
    // target otherwise.
    for (const auto& entry : weapon.getStatus()->getHitEnchantList()) {
        if (isSupportingState(entry.name))
            startEnchant(*playerAction_->getPlayer(), entry);
        else
            startEnchant(target, entry);
    }
}

void PlayerWeaponCollision::update(obj::GOWeapon& weapon) {
    if (!weapon.isHitActive() || playerAction_ == nullptr || weaponAction_ == nullptr) return;
    if (bossWeaponAction_ != nullptr && bossWeaponAction_->isWeaponActive()) return;
    const obj::GOCPlayerStatus& status = *playerAction_->getPlayer()->getStatus();
    const int chargeTime = weapon.getStatus() ? weapon.getStatus()->getChargeTime() : 0;
    const int charge = weaponAction_->getChargeCount();
    // m is the level divided by 10, plus 1, before story 6, and 1 from story 6 on. For example,
    // level 25 before story 6 gives 3.
    const int m = getHandler()->getStoryNumber() < 6 ? status.getLevel() / 10 + 1 : 1;
    const int hitDamage = weaponAction_->getHitDamage();
    damage_ = m * hitDamage;
    // A charge time of 0 or less (a random bonus can take it there) counts as charged at once.
    partialCharge_ = chargeTime > 0 && charge < chargeTime;
    // r is the charge fraction, capped at 1. For example, a charge time of 40 with 10 counted
    // gives 0.25.
    const float r = chargeTime > 0 ? std::min(1.0f, static_cast<float>(charge) / static_cast<float>(chargeTime)) : 1.0f;
    // A partial swing drops m and takes the plain hit damage times r. For example, hit damage 20
    // at r 0.25 gives 5, before the melee bonuses are added.
    if (partialCharge_) damage_ = static_cast<int>(static_cast<float>(hitDamage) * r);
    damage_ += status.getMeleeStrengthUp() + status.getMeleePower();
    // The timer follows the fraction: 20 at full charge, 5 at r 0.25.
    hitTimer_ = static_cast<int>(r * 20.0f);

    const obj::GameObjectSquareCollider& square = *weapon.getCollider();
    auto sound = getSoundPlayer();
    if (bossAction_ != nullptr) {
        const auto& bosses = bossAction_->getBosses();
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            obj::GOCEBoss& boss = *bosses[i];
            if (!boss.isActive() || !square.hitCircle(boss.getPosition(), kBossReach)) continue;
            if (sound) sound->playSe(kMeleeSe);
            hit(weapon, boss, static_cast<int>(i), true);
        }
    }
    if (minionAction_ == nullptr) return;
    const bool mode2D = getHandler()->is2DMode();
    for (const auto& minion : minionAction_->getMinions()) {
        if (!minion->isActive()) continue;
        // In 3D, the minion's draw position is projected to the screen before the test.
        const bool touched = mode2D ? square.hitCircle(minion->getPosition(), kMinionReach2D)
                                    : square.hitScreenPoint(LibHelper::worldToScreen(minion->getDrawPosition()),
                                                            kMinionReach3D);
        if (!touched) continue;
        if (sound) sound->playSe(kMeleeSe);
        // The minion's pool index, not its place in the list, names it for addDamage.
        hit(weapon, *minion, minion->getPoolIndex(), false);
    }
}

}  // namespace collision
