/*
 * Holds one effect row per item kind, indexed by kind, and the two lookups over them. plain, state
 * and story build the rows: plain gives an effect with an optional sound, state gives an abnormal
 * state with its level and seconds, and story gives a State row that points at another kind
 * through actsAs. itemEffectRow reads a row as stored. itemEffectFor follows actsAs once, so story
 * kinds take their variant's state, level, seconds and sound.
 */
#include "Application/ObjectAction/Item/ItemEffectTable.h"

#include <array>

namespace act {

namespace {

// Sound ids for playSe, the same values the acquisition handlers use.
constexpr int kBomGet = 22;
constexpr int kBomLost = 23;
constexpr int kLifeGet = 24;

// Every plain row has no state and an actsAs of -1, so itemEffectFor returns it unchanged; a sound
// of -1 stays silent.
constexpr ItemEffectRow plain(ItemEffect effect, int se = -1) { return {effect, se, nullptr, 0, 0, -1}; }
constexpr ItemEffectRow state(const char* name, int level, int seconds, int se = -1) {
    return {ItemEffect::State, se, name, level, seconds, -1};
}
// A story row has no state name of its own. Read through itemEffectRow it gives a State effect
// with a null name, so the family handlers read it through itemEffectFor.
constexpr ItemEffectRow story(int variant) { return {ItemEffect::State, -1, nullptr, 0, 0, variant}; }

// Entry k answers kind k, so a new kind needs its row at that index, with kItemEffectKinds kept in
// step.
constexpr std::array<ItemEffectRow, kItemEffectKinds> kRows = {{
    plain(ItemEffect::Experience),                    // 0 ITEM_EXP
    plain(ItemEffect::Heal),                          // 1 ITEM_HEALTH_DRINK
    plain(ItemEffect::LuckyChips),                    // 2 ITEM_LUCKY_CHIPS (its sound depends on the draw)
    plain(ItemEffect::Point),                         // 3 ITEM_POINT
    plain(ItemEffect::Heal, kLifeGet),                // 4 ITEM_LIFE_UP
    plain(ItemEffect::Nothing),                       // 5 ITEM_DOLL
    story(8),                                         // 6 ITEM_SHIZUKU_STORY
    state("shizuku_speed", 1, 5),                     // 7 ITEM_SHIZUKU_E
    state("shizuku_speed", 2, 10),                    // 8 ITEM_SHIZUKU_N
    state("shizuku_speed", 3, 30),                    // 9 ITEM_SHIZUKU_H
    state("shizuku_speed", 4, 45),                    // 10 ITEM_SHIZUKU_VH
    story(14),                                        // 11 ITEM_MOMONO_STORY
    state("melee_protect", 1, 624, kBomGet),          // 12 ITEM_MOMONO_E
    state("melee_protect", 1, 1224, kBomGet),         // 13 ITEM_MOMONO_N
    state("melee_protect", 1, 1824, kBomGet),         // 14 ITEM_MOMONO_H
    state("melee_protect", 1, 2424, kBomGet),         // 15 ITEM_MOMONO_VH
    story(18),                                        // 16 ITEM_MATSUBA_STORY
    state("strength_up", 1, 15),                      // 17 ITEM_MATSUBA_E
    state("strength_up", 1, 20),                      // 18 ITEM_MATSUBA_N
    state("strength_up", 1, 50),                      // 19 ITEM_MATSUBA_H
    state("strength_up", 1, 80),                      // 20 ITEM_MATSUBA_VH
    state("bom_heal", 1, 320, kBomGet),               // 21 ITEM_POTION_BOM_HEAL
    state("ex_heart", 2, 291, kBomGet),               // 22 ITEM_POTION_EX_HEART
    state("exp_up", 2, 291, kBomGet),                 // 23 ITEM_POTION_EXP_UP
    state("strength_up", 1, 207, kBomGet),            // 24 ITEM_POTION_STRENGTH
    state("melee_protect", 1, 260, kBomGet),          // 25 ITEM_POTION_MELEE_PROTECT
    state("weapon_charge", 1, 543, kBomGet),          // 26 ITEM_POTION_WEAPON_COOLDOWN_SUPPORT
    state("thunder_protect", 1, 638, kBomGet),        // 27 ITEM_POTION_THUNDER_PROTECT
    plain(ItemEffect::StatusReset, kBomLost),         // 28 ITEM_POTION_STATUS_RESET
    story(31),                                        // 29 ITEM_MIYAKO_STORY
    state("ex_heart", 2, 354),                        // 30 ITEM_MIYAKO_E
    state("ex_heart", 4, 365),                        // 31 ITEM_MIYAKO_N
    state("ex_heart", 6, 432),                        // 32 ITEM_MIYAKO_H
    state("ex_heart", 7, 509),                        // 33 ITEM_MIYAKO_VH
    state("thunder", 2, 1),                           // 34 ITEM_HUYOU_STORY
    state("thunder", 2, 1),                           // 35 ITEM_HUYOU_E
    state("thunder", 2, 1),                           // 36 ITEM_HUYOU_N
    state("thunder", 2, 1),                           // 37 ITEM_HUYOU_H
    state("thunder", 2, 1),                           // 38 ITEM_HUYOU_VH
    state("azuma_bom", 2, 99),                        // 39 ITEM_AZUMA_STORY
    state("weapon_charge", 1, 50),                    // 40 ITEM_AZUMA_E
    state("weapon_charge", 1, 110),                   // 41 ITEM_AZUMA_N
    state("weapon_charge", 1, 140),                   // 42 ITEM_AZUMA_H
    state("weapon_charge", 1, 190),                   // 43 ITEM_AZUMA_VH
    plain(ItemEffect::ExperienceBig),                 // 44 ITEM_EXP_BIG
}};

}  // namespace

const ItemEffectRow* itemEffectRow(int kind) {
    // The double cast sends a negative kind past the bound: -1 becomes a huge index and gives
    // null, as does any kind at or past kItemEffectKinds.
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(kind));
    return index < kRows.size() ? &kRows[index] : nullptr;
}

const ItemEffectRow* itemEffectFor(int kind) {
    const ItemEffectRow* row = itemEffectRow(kind);
    // Example: kind 11 has actsAs 14, so the result is row 14, melee_protect level 1 for 1824
    // seconds with kBomGet. The redirect is followed only once.
    return row && row->actsAs >= 0 ? itemEffectRow(row->actsAs) : row;
}

}  // namespace act
