#pragma once
// What each item kind does when it takes effect, as data: one row per kind
// 0..44 (the kind's index in ITEM_KINDS).
namespace act {

enum class ItemEffect {
    Nothing,
    Experience,     // by difficulty: 9, 7, 5, 1
    ExperienceBig,  // +100
    Heal,           // hp + 4, at most hp_max
    Point,          // +1 point
    LuckyChips,     // hp 0 or hp_max, one chance in two
    State,          // an abnormal state with a level and seconds
    StatusReset,    // the character's starting status again
};

struct ItemEffectRow {
    ItemEffect effect;
    int se;             // played first; -1 for none
    const char* state;  // State rows: the state's name
    int level;
    int seconds;
    int actsAs;  // a story kind acts as this variant; -1 for itself
};

inline constexpr int kItemEffectKinds = 45;

// The row of the kind; null outside 0..44.
const ItemEffectRow* itemEffectRow(int kind);
// The row a kind takes effect with: its own, or its variant's for a story kind.
const ItemEffectRow* itemEffectFor(int kind);

}  // namespace act
