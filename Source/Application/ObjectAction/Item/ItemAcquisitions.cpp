/*
 * Carries out each item effect on the current character. Every handler looks up the actions it
 * needs once, in its constructor, through find, and keeps null when one is absent. acquire then
 * checks those pointers, plays a sound from the effect table or a fixed one, and changes hp,
 * experience, points or abnormal states. Family handlers take a kind and read its row through
 * itemEffectFor; the plain handlers take no kind.
 */
#include "Application/ObjectAction/Item/ItemAcquisitions.h"

#include <algorithm>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Item/ItemEffectTable.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {

constexpr int kBomGet = 22;
constexpr int kBomLost = 23;

// The lookup is keyed by typeid(T), and with no component it gives null.
template <class T>
T* find(component::ObjectActionComponent* component) {
    return component ? static_cast<T*>(component->findExact(typeid(T))) : nullptr;
}

}  // namespace

ItemAcquisitionHandler::ItemAcquisitionHandler(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ObjectAction(handler), playerAction_(find<PlayerAction>(component)) {}

void ItemAcquisitionHandler::playSe(int id) const {
    // A negative id, which the effect table uses for rows with no sound, plays nothing.
    if (id < 0) return;
    if (auto sound = getSoundPlayer()) sound->playSe(id);
}

obj::GOCPlayer* ItemAcquisitionHandler::currentPlayer() const {
    return playerAction_ ? playerAction_->getPlayer().get() : nullptr;
}

void ItemAcquisitionHandler::heal(int amount) const {
    obj::GOCPlayer* player = currentPlayer();
    if (!player) return;
    auto status = player->getStatus();
    // Example: hp 18 of 20 healed by 4 becomes 20, not 22.
    status->setHp(std::min(status->getHp() + amount, status->getHpMax()));
}

ExpItemAcquisitions::ExpItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ItemAcquisitionHandler(handler, component), experience_(find<PlayerExperienceAction>(component)) {}

void ExpItemAcquisitions::acquire() {
    static constexpr int kByDifficulty[] = {9, 7, 5, 1};
    const int difficulty = getHandler()->getDifficulty();
    // Difficulties 0 to 3 give 9, 7, 5 and 1 experience; any other value gives 1.
    const int n = difficulty >= 0 && difficulty < 4 ? kByDifficulty[difficulty] : 1;
    if (experience_) experience_->addExperience(n);
}

ExpBigItemAcquisitions::ExpBigItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ItemAcquisitionHandler(handler, component), experience_(find<PlayerExperienceAction>(component)) {}

void ExpBigItemAcquisitions::acquire() {
    if (experience_) experience_->addExperience(100);
}

void HealthDrinkItemAcquisitions::acquire() { heal(4); }

void LifeUpItemAcquisitions::acquire() {
    // Row 4 of the effect table holds this sound. The health drink heals the same 4 but plays no
    // sound.
    playSe(itemEffectRow(4)->se);
    heal(4);
}

PointItemAcquisitions::PointItemAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ItemAcquisitionHandler(handler, component), commonData_(find<PlayerCommonDataAction>(component)) {}

void PointItemAcquisitions::acquire() {
    if (commonData_) commonData_->addPoint(1);
}

void LuckyChipsItemAcquisitions::acquire() {
    obj::GOCPlayer* player = currentPlayer();
    // The sound is played before the player check, so a draw with no character still makes a
    // sound.
    const bool lucky = LibHelper::randomFresh(1) == 1;
    playSe(lucky ? kBomGet : kBomLost);
    if (!player) return;
    auto status = player->getStatus();
    // A win sets hp to hp_max, and a loss sets it to 0.
    status->setHp(lucky ? status->getHpMax() : 0);
}

ItemFamilyAcquisitions::ItemFamilyAcquisitions(GameMasterHandler* handler, component::ObjectActionComponent* component,
                                               int firstKind, int lastKind)
    : ItemAcquisitionHandler(handler, component),
      dictionary_(find<PlayerDictionaryAction>(component)),
      firstKind_(firstKind),
      lastKind_(lastKind) {}

void ItemFamilyAcquisitions::acquire(int kind) {
    if (kind < firstKind_ || kind > lastKind_) return;
    // Story kinds resolve to their variant's row: kind 6 reads row 8.
    const ItemEffectRow* row = itemEffectFor(kind);
    if (!row) return;
    playSe(row->se);
    if (row->effect == ItemEffect::StatusReset) {
        // The reset ends here, because its row carries no state to apply.
        if (dictionary_) dictionary_->resetStatus(dictionary_->getCurrentPlayer()->getIndex());
        return;
    }
    if (row->effect != ItemEffect::State) return;
    obj::GOCPlayer* player = currentPlayer();
    if (!player) return;
    // Applies the row's level for its seconds when the character has a state of that name.
    if (obj::GOCAbnormalState* state = player->getAbnormalStateComponent()->get(row->state))
        state->apply(row->level, row->seconds);
}

}  // namespace act
