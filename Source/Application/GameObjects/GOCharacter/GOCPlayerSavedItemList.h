#pragma once
// The items in stock: one entry per item type met, in the order the types
// were first added, each with copies of its picked-up items, oldest first.
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOItem/GOItem.h"

namespace obj {

struct GOCPlayerSavedItemEntry {
    int type = 0;
    std::vector<GOItem> stock;
};

class GOCPlayerSavedItemList {
public:
    // Appends a copy to the first entry of the item's type, or a new entry.
    void add(GOItem item);
    int countByType(int type) const;
    std::vector<GOCPlayerSavedItemEntry>& getEntries() { return entries_; }
    const std::vector<GOCPlayerSavedItemEntry>& getEntries() const { return entries_; }

    // The stock-items record: entries keyed "0", "1", ...
    nlohmann::json toJson() const;
    // Adds every stock item of a stock-items record through add (the entries'
    // "type" and "stock_count" are not read). A malformed entry or item is
    // skipped with a log line and the rest kept; the answer is then false.
    bool fromJson(GameMasterHandler* handler, const nlohmann::json& record);

private:
    std::vector<GOCPlayerSavedItemEntry> entries_;
};

}  // namespace obj
