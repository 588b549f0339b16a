/*
 * Checks the shape of a play document before anything reads it. Small predicates each test one
 * value (int, string, boolean, position). isList applies a predicate to every member of a list
 * object, and isPlayer and isWellFormedPlayDocument combine these over the document's tree. Only
 * presence and type are checked; values are not bounded beyond fitting an int.
 */
#include "Resource/UserData/PlayDocument.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace res {

namespace {

using Json = nlohmann::json;

// A boolean counts as an int. A float is truncated first, so 2147483647.9 passes as 2147483647,
// while 2147483648.0 fails; a non-finite value fails through isfinite.
bool isInt(const Json& v) {
    if (v.is_boolean()) return true;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    }
    if (v.is_number_float()) {
        const double t = std::trunc(v.get<double>());
        return std::isfinite(t) && t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max();
    }
    return false;
}

const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    // Gives a pointer into the object, or null when the key is absent or the value is not an
    // object; every caller checks it before use.
    return it == object.end() ? nullptr : &*it;
}

bool hasInt(const Json& object, const char* key) {
    const Json* v = member(object, key);
    return v && isInt(*v);
}

bool hasString(const Json& object, const char* key) {
    const Json* v = member(object, key);
    return v && v->is_string();
}

bool hasBool(const Json& object, const char* key) {
    const Json* v = member(object, key);
    return v && v->is_boolean();
}

// An object whose members "0" .. size - 1 are all there and each passes.
bool isList(const Json* list, const std::function<bool(const Json&)>& each) {
    if (!list || !list->is_object()) return false;
    // size() counts every member. A list {"0": ..., "2": ...} has size 2 and fails at the lookup
    // of "1", and a key whose name is not a number likewise leaves a required key missing.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto it = list->find(std::to_string(i));
        if (it == list->end() || !each(*it)) return false;
    }
    return true;
}

bool isStatus(const Json& r) {
    for (const char* key : {"level", "experience", "hp", "hp_max", "bom_cooldown_time", "bom_time", "shot_power",
                            "melee_power", "hp_up_count", "shot_up_count", "melee_up_count"})
        if (!hasInt(r, key)) return false;
    const Json* old = member(r, "old_level");
    // old_level may be absent, but when it is present it must be an int.
    return !old || isInt(*old);
}

bool isEnchant(const Json& e) { return hasString(e, "name") && hasInt(e, "level") && hasInt(e, "time"); }

bool isWeapon(const Json& w) {
    for (const char* key : {"move_pattern", "hit_damage", "counter_damage", "charge_time", "gpathic_type"})
        if (!hasInt(w, key)) return false;
    return hasString(w, "name") && hasString(w, "lore") && isList(member(w, "hit_enchant_list"), isEnchant) &&
           isList(member(w, "counter_enchant_list"), isEnchant);
}

bool isStockEntry(const Json& e) {
    return isList(member(e, "stock_item_list"),
                  [](const Json& item) { return hasBool(item, "flag") && hasBool(item, "is_tool") && hasInt(item, "type"); });
}

bool isCallCounts(const Json* table) {
    return isList(table, [](const Json& row) {
        // A table is a list of rows, and each row is a list of cells that carry "call_count".
        return isList(&row, [](const Json& cell) { return hasInt(cell, "call_count"); });
    });
}

bool isPosition(const Json* p) {
    if (!p || !p->is_object()) return false;
    for (const char* axis : {"x", "y", "z"}) {
        const Json* v = member(*p, axis);
        // Coordinates may be any number, unlike the int fields.
        if (!v || !v->is_number()) return false;
    }
    return true;
}

bool isPlayer(const Json* p) {
    if (!p || !p->is_object()) return false;
    const Json* point = member(*p, "point");
    return hasInt(*p, "type") && isPosition(member(*p, "position")) && isList(member(*p, "status"), isStatus) &&
           point && (point->is_null() || isInt(*point)) && isList(member(*p, "stock_items"), isStockEntry) &&
           isList(member(*p, "unlocked_type"), isInt) && isList(member(*p, "using_weapon_index"), isInt) &&
           isList(member(*p, "collect_weapons"), [](const Json& list) { return isList(&list, isWeapon); });
}

}  // namespace

bool isEmptyPlayDocument(const nlohmann::json& document) {
    // Also true for [] and {}; a string, number or boolean is never empty.
    return document.is_null() || ((document.is_object() || document.is_array()) && document.empty());
}

bool isWellFormedPlayDocument(const nlohmann::json& document) {
    return document.is_object() && hasString(document, "date") && hasInt(document, "stage_id") &&
           hasInt(document, "story_number") && hasInt(document, "difficulty") && isPlayer(member(document, "player")) &&
           isCallCounts(member(document, "event_data")) && isCallCounts(member(document, "npc_data"));
}

}  // namespace res
