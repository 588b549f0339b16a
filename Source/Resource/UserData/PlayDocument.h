#pragma once
// The shape of a play document, as the save cards and the loader read it.
#include <nlohmann/json.hpp>

namespace res {

// Null, or an object or array without members: a new game, an unused slot.
bool isEmptyPlayDocument(const nlohmann::json& document);

// True when every value the save card and the loader read is there and of its
// type: "date"; "stage_id", "story_number", "difficulty"; "player" with
// "type", "position" {x, y, z}, "status" records (twelve ints, "old_level"
// optional), "point" (an int or null), "stock_items", "unlocked_type",
// "using_weapon_index", "collect_weapons"; "event_data" and "npc_data".
// Lists are objects keyed "0" .. size - 1. An int is any number that fits an
// int once truncated, or a boolean, as the records' readers take it.
bool isWellFormedPlayDocument(const nlohmann::json& document);

}  // namespace res
