/*
 * Decides each frame what a boss's swinging weapon does to the player. start looks up the player,
 * damage, player weapon, boss, effect and invoke-list actions and must run before update. update
 * tests for a counter first: an active player counter within the difficulty's range damages the
 * boss, spawns the hit-counter effect at it and cancels any hurt still pending. Otherwise a touch
 * within 2.5 turns the weapon's hit off and schedules hitReaction 30 frames later through the
 * invoke list; hitReaction hurts the player by 2 unless melee protect is on and starts the
 * weapon's enchants.
 */
#include "Application/Collision/BossWeaponCollision.h"

#include <typeinfo>

#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/Collision/WeaponEnchant.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"

namespace collision {

namespace {

template <class T>
T* find(component::ObjectActionComponent* actions) {
    // A null component gives null instead of a lookup.
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

constexpr int kHitDelay = 30;
constexpr int kHitDamage = 2;
constexpr float kHitRange = 2.5f;

}  // namespace

void BossWeaponCollision::start(component::ObjectActionComponent* actions, act::BossWeaponAction* owner) {
    // Any of these lookups may give null. update returns early without the owner, the player or
    // the boss, and the other actions are checked where they are used.
    playerAction_ = find<act::PlayerAction>(actions);
    damageAction_ = find<act::PlayerDamageAction>(actions);
    playerWeaponAction_ = find<act::PlayerWeaponAction>(actions);
    bossAction_ = find<act::BossAction>(actions);
    owner_ = owner;
    effectAction_ = find<act::EffectAction>(actions);
    invokeList_ = find<act::InvokeListAction>(actions);
    pendingHit_ = -1;
}

// Difficulty 0 gives 1000, 1 gives 800, 2 gives 600, and any other value, negative ones too, gives
// 400.
float BossWeaponCollision::counterRange(int difficulty) {
    switch (difficulty) {
        case 0: return 1000.0f;
        case 1: return 800.0f;
        case 2: return 600.0f;
        default: return 400.0f;
    }
}

bool BossWeaponCollision::reaches(const act::BossWeaponAction& weapon, float range) const {
    const Vec3 hitPoint = playerAction_->getAimPoint();
    const obj::GameObjectSquareCollider& square = *weapon.getWeapon()->getCollider();
    // In 2D the weapon's square is tested against a circle round the aim point. Otherwise the
    // square's corners are projected to the screen and tested against the aim point there.
    return getHandler()->is2DMode() ? square.hitCircle(hitPoint, range) : square.hitScreenPoint(hitPoint, range);
}

void BossWeaponCollision::update(int bossSlot) {
    if (owner_ == nullptr || playerAction_ == nullptr || bossAction_ == nullptr) return;
    obj::GOWeapon& weapon = *owner_->getWeapon();
    // Nothing happens between swings. The slot is stored only past this point, so hitReaction and
    // counterDamage use the slot from the last frame that had an active swing.
    if (!weapon.isSwingActive()) return;
    bossSlot_ = bossSlot;
    // A counter needs both the player weapon and its counter to be active, and the boss weapon
    // within counterRange. At difficulty 2 that reach is 600 against 2.5 for a touch, and because
    // the counter is tested first it wins over a touch in the same frame.
    const bool counter = playerWeaponAction_ != nullptr && playerWeaponAction_->getWeapon()->isActive() &&
                         playerWeaponAction_->getWeapon()->isCounterActive() &&
                         reaches(*owner_, counterRange(getHandler()->getDifficulty()));
    if (counter) {
        const auto& bosses = bossAction_->getBosses();
        // The effect spawns only for a slot inside the boss list, but counterDamage runs either
        // way.
        if (bossSlot >= 0 && bossSlot < static_cast<int>(bosses.size()))
            if (auto* pattern = act::findEffectPattern<act::EffectPatternHitCounter>(effectAction_))
                pattern->spawn(bosses[static_cast<std::size_t>(bossSlot)]->getPosition());
        counterDamage();
        // Cancelling the scheduled hurt is what lets a counter made within the 30-frame delay
        // spare the player.
        if (pendingHit_ >= 0 && invokeList_ != nullptr) invokeList_->cancel(pendingHit_);
        pendingHit_ = -1;
        return;
    }
    if (weapon.isHitActive() && reaches(*owner_, kHitRange)) {
        // The hit is turned off at once, so one hit activation schedules one hurt rather than one
        // per frame.
        weapon.setHitActive(false);
        if (invokeList_ != nullptr) pendingHit_ = invokeList_->add([this] { hitReaction(); }, kHitDelay);
    }
}

void BossWeaponCollision::hitReaction() {
    obj::GOWeapon& weapon = *owner_->getWeapon();
    // Ending the swing makes update return early until a swing starts again.
    weapon.setSwingActive(false);
    obj::GOCPlayer& player = *playerAction_->getPlayer();
    if (!player.getStatus()->isMeleeProtect() && damageAction_ != nullptr) damageAction_->damage(kHitDamage);
    if (const auto status = weapon.getStatus()) {
        const auto& bosses = bossAction_->getBosses();
        const bool bossInPool = bossSlot_ >= 0 && bossSlot_ < static_cast<int>(bosses.size());
        // With no hit enchants, all of the weapon's counter enchants go on the player. Otherwise
        // supporting states go on the boss in the stored slot, when that slot is in the list, and
        // every other enchant goes on the player.
        if (status->getHitEnchantList().empty()) {
            for (const auto& entry : status->getCounterEnchantList()) startEnchant(player, entry);
        } else {
            for (const auto& entry : status->getHitEnchantList()) {
                if (!isSupportingState(entry.name))
                    startEnchant(player, entry);
                else if (bossInPool)
                    startEnchant(*bosses[static_cast<std::size_t>(bossSlot_)], entry);
            }
        }
    }
    // Cleared last, so getPendingHit reads -1 once the hurt has happened.
    pendingHit_ = -1;
}

void BossWeaponCollision::counterDamage() {
    obj::GOWeapon& playerWeapon = *playerWeaponAction_->getWeapon();
    // The player weapon's hit and swing both end as soon as the counter lands.
    playerWeapon.setHitActive(false);
    playerWeapon.setSwingActive(false);
    obj::GOCPlayer& player = *playerAction_->getPlayer();
    const obj::GOCPlayerStatus& status = *player.getStatus();
    // Before story 6 the sum is multiplied by level / 10 + 1, and from story 6 on by 1. For
    // example, at level 25 in story 2, with strength-up 3, counter damage 4 and melee power 10,
    // the boss takes 3 * 17 = 51.
    const int m = getHandler()->getStoryNumber() < 6 ? status.getLevel() / 10 + 1 : 1;
    const auto weaponStatus = playerWeapon.getStatus();
    const int counter = weaponStatus ? weaponStatus->getCounterDamage() : 0;
    bossAction_->addDamage(bossSlot_, m * (status.getMeleeStrengthUp() + counter + status.getMeleePower()));
    // Without a weapon status the counter damage counted as 0, and no enchants start.
    if (!weaponStatus) return;
    const auto& bosses = bossAction_->getBosses();
    // The split is the reverse of hitReaction's: supporting states go on the player, and every
    // other enchant goes on the boss in the slot.
    for (const auto& entry : weaponStatus->getCounterEnchantList()) {
        if (isSupportingState(entry.name))
            startEnchant(player, entry);
        else if (bossSlot_ >= 0 && bossSlot_ < static_cast<int>(bosses.size()))
            startEnchant(*bosses[static_cast<std::size_t>(bossSlot_)], entry);
    }
}

}  // namespace collision
