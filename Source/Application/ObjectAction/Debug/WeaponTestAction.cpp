/*
 * Gives the current player's saved weapon list two test scythes when the action starts. Each
 * scythe comes from one helper and is moved into the list only while the list is below its maximum
 * count. Without a sibling player action, a player or a list, it does nothing.
 */
#include "Application/ObjectAction/Debug/WeaponTestAction.h"

#include <array>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

namespace {

// Every test scythe shares the same lore, multiplier 1, charge time 200 and a single hit enchant
// whose two numbers are 1. Only the name, the two damages and the enchant name differ.
obj::GOWeaponStatus testScythe(const char* name, int hitDamage, int counterDamage, const char* enchant) {
    obj::GOWeaponStatus weapon;
    weapon.setName(name);
    weapon.setLore("見た目は強そうだが、特に何の能力も持たない鎌。\nアズマからもらった。");
    weapon.setHitDamage(hitDamage);
    weapon.setCounterDamage(counterDamage);
    weapon.setDamageMultiplier(1);
    weapon.setChargeTime(200);
    weapon.addHitEnchant({enchant, 1, 1});
    return weapon;
}

}  // namespace

void WeaponTestAction::start() {
    auto* players = findSibling<PlayerAction>();
    const auto player = players ? players->getPlayer() : nullptr;
    const auto list = player ? player->getSavedWeaponList() : nullptr;
    if (!list) return;
    // The list holds at most its capacity: a full list takes no more.
    std::array<obj::GOWeaponStatus, 2> scythes = {testScythe("奇妙な鎌・雷", 150, 120, "thunder"),
                                                  testScythe("奇妙な鎌・力", 138, 100, "strength_up")};
    // The size is checked again before each add, so a list one short of its maximum takes only the
    // first scythe. A moved-from scythe is not touched again.
    for (obj::GOWeaponStatus& weapon : scythes)
        if (static_cast<int>(list->getWeapons().size()) < list->getMaxCount()) list->add(std::move(weapon));
}

}  // namespace act
