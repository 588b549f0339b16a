/*
 * One-shot lightning. On its first update it spawns a thunder effect at the owner's screen point,
 * applies its damage and deactivates, so the duration never matters.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAThunder.h"

#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Effect/EffectPatternThunder.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"

namespace obj {

GOCAThunder::GOCAThunder(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : GOCAbnormalState(handler, actionList) {
    setKind(false);
    iconIndex_ = 0;
}

// A fifth of the enemy's full hit points, once.
void GOCAThunder::updateOnEnemy() {
    if (auto* thunder = effectPattern<act::EffectPatternThunder>()) thunder->spawn(screenPoint());
    auto health = getEnemyOwner()->getHealthPoint();
    // An enemy with 1000 maximum hit points loses 200, whatever its current hit points are.
    health->damage(static_cast<int>(health->getHpMax() * 0.2));
    setActive(false);
}

void GOCAThunder::updateOnPlayer() {
    if (auto* thunder = effectPattern<act::EffectPatternThunder>()) thunder->spawn(screenPoint());
    const GOCPlayerStatus* status = playerStatus();
    // The 3 damage is skipped only when a status exists and reports lightning protection, which
    // the thunder_protect state sets.
    if (!(status && status->isThunderProtect())) {
        if (auto* damage = findAction<act::PlayerDamageAction>()) damage->damage(3);
    }
    setActive(false);
}

}  // namespace obj
