/*
 * Gives a character a named weapon. start finds the player dictionary; without it, every give
 * returns false. giveWeaponTo picks the character's saved weapon list and reads the named record
 * from the parsed weapon data. It can add random bonuses drawn from the data's table, then appends
 * the record to the list. Each failed check returns false before the list is touched.
 */
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"

#include <algorithm>
#include <optional>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Resource/Data/WeaponData.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {

// An element drawn uniformly from the array; none for an empty, missing or
// non-number entry.
std::optional<int> drawBonus(const nlohmann::json& table, const char* key) {
    // A table that is not an object, a missing key, a non-array value or an empty array all give
    // none.
    if (!table.is_object()) return std::nullopt;
    const auto it = table.find(key);
    if (it == table.end() || !it->is_array() || it->empty()) return std::nullopt;
    const int last = static_cast<int>(it->size()) - 1;
    // The clamp keeps the pick a valid index whatever randomFresh returns. For a 3-element array,
    // last is 2 and the pick lands in 0..2.
    const int pick = std::clamp(LibHelper::randomFresh(last), 0, last);
    const auto& value = (*it)[static_cast<std::size_t>(pick)];
    // A non-number element gives none, so the field it would change stays as it is.
    if (!value.is_number()) return std::nullopt;
    return value.get<int>();
}

}  // namespace

void GiveWeaponAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    dictionary_ = findSibling<PlayerDictionaryAction>();
}

void GiveWeaponAction::applyRandomBonus(obj::GOWeaponStatus& status, const nlohmann::json& table) {
    // The weapon HUD divides by charge_time; a damage below 0 would heal.
    if (const auto d = drawBonus(table, "damage")) status.setHitDamage(std::max(status.getHitDamage() + *d, 0));
    if (const auto d = drawBonus(table, "counter_damage"))
        status.setCounterDamage(std::max(status.getCounterDamage() + *d, 0));
    // For example, charge time 2 with a drawn -4 becomes 1.
    if (const auto d = drawBonus(table, "charge_time")) status.setChargeTime(std::max(status.getChargeTime() + *d, 1));
}

bool GiveWeaponAction::giveWeaponTo(int type, const std::string& name, bool randomBonus) {
    if (!dictionary_) return false;
    const auto players = dictionary_->getPlayers();
    // A negative type or one past the dictionary's players returns false.
    if (type < 0 || type >= static_cast<int>(players.size())) return false;
    auto& list = *players[static_cast<std::size_t>(type)]->getSavedWeaponList();
    // A list already at its maximum count refuses the weapon, even one it holds already.
    if (static_cast<int>(list.getWeapons().size()) >= list.getMaxCount()) return false;
    const res::WeaponData* data = parsedWeaponData(*this);
    // A missing or unparsed data set, a non-object list or an unknown name returns false.
    if (!data || !data->getList().is_object() || !data->getList().contains(name)) return false;
    auto status = readWeaponStatus(name, data->getList()[name]);
    if (!status) return false;
    // The bonus changes this freshly read status before add, so only the given copy carries it.
    if (randomBonus) applyRandomBonus(*status, data->getTable());
    list.add(*status);
    return true;
}

bool GiveWeaponAction::giveWeapon(const std::string& name, bool randomBonus) {
    if (!dictionary_) return false;
    // Uses the dictionary's current type, so the same checks apply.
    return giveWeaponTo(dictionary_->getCurrentType(), name, randomBonus);
}

}  // namespace act
