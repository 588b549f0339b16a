/*
 * Applies a level-up choice to the status of the character in play. isAccepted compares the
 * per-choice counter with its limit, and apply raises the stat together with its counter.
 */
#include "Application/ObjectAction/Menu/LevelUpBonus.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

LevelUpBonus::LevelUpBonus(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ObjectAction(handler) {
    // Without a component, playerAction_ stays null and apply does nothing. findExact matches the
    // exact type, which the static_cast relies on.
    if (component != nullptr)
        playerAction_ = static_cast<PlayerAction*>(component->findExact(typeid(PlayerAction)));
}

// Example: a shot count of 3 with a limit of 3 is refused.
bool LevelUpBonus::isAccepted(const obj::GOCPlayerStatus& s, int choice) {
    switch (choice) {
        case SHOT: return s.getShotUpCount() < s.getShotUpLimit();
        case MELEE: return s.getMeleeUpCount() < s.getMeleeUpLimit();
        case LIFE: return s.getHpUpCount() < s.getHpUpLimit();
        case NOTHING: return true;
        default: return false;
    }
}

void LevelUpBonus::apply(int choice) {
    // Limits are not checked here; callers check isAccepted first.
    if (playerAction_ == nullptr) return;
    obj::GOCPlayerStatus& s = *playerAction_->getPlayer()->getStatus();
    switch (choice) {
        case SHOT:
            s.setShotPower(s.getShotPower() + 2);
            s.setShotUpCount(s.getShotUpCount() + 1);
            break;
        case MELEE:
            s.setMeleePower(s.getMeleePower() + 3);
            s.setMeleeUpCount(s.getMeleeUpCount() + 1);
            break;
        case LIFE:
            // Life raises the maximum and the current HP together, so the gained point arrives
            // filled.
            s.setHpMax(s.getHpMax() + 1);
            s.setHp(s.getHp() + 1);
            s.setHpUpCount(s.getHpUpCount() + 1);
            break;
        default:
            break;
    }
}

}  // namespace act
