/*
 * Keeps the stock as per-type entries and converts it to and from a JSON record. add finds the
 * entry by a linear scan over type, so entries keep first-seen order, and countByType uses the
 * same scan. fromJson rebuilds each item with the handler and feeds it through add. A loaded list
 * is therefore grouped by each item's own type, not by the entry it was stored under.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"

#include <string>

#include "Application/GameObjects/GameObject/JsonRecord.h"

namespace obj {

void GOCPlayerSavedItemList::add(GOItem item) {
    // The item's index is its type, so two items with equal index always land in the same entry.
    const int type = item.getIndex();
    for (auto& entry : entries_) {
        if (entry.type == type) {
            entry.stock.push_back(std::move(item));
            return;
        }
    }
    GOCPlayerSavedItemEntry entry;
    entry.type = type;
    entry.stock.push_back(std::move(item));
    entries_.push_back(std::move(entry));
}

int GOCPlayerSavedItemList::countByType(int type) const {
    for (const auto& entry : entries_)
        if (entry.type == type) return static_cast<int>(entry.stock.size());
    // A type never added counts zero rather than failing.
    return 0;
}

nlohmann::json GOCPlayerSavedItemList::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        nlohmann::json stock = nlohmann::json::object();
        for (std::size_t j = 0; j < entries_[i].stock.size(); ++j) {
            GOItem item = entries_[i].stock[j];
            // Each item becomes {flag, type, is_tool}; e.g. the second item of entry 0 is written
            // at out["0"]["stock_item_list"]["1"].
            stock[std::to_string(j)] = {{"flag", item.isActive()}, {"type", item.getIndex()}, {"is_tool", item.isTool()}};
        }
        out[std::to_string(i)] = {{"type", entries_[i].type},
                                  {"stock_count", entries_[i].stock.size()},
                                  {"stock_item_list", std::move(stock)}};
    }
    return out;
}

bool GOCPlayerSavedItemList::fromJson(GameMasterHandler* handler, const nlohmann::json& record) {
    if (!record.is_object()) {
        logRecordProblem("stock items: not an object; nothing read");
        return false;
    }
    bool ok = true;
    // Entries are fetched through recordMember by position. The list is not cleared first, so
    // loaded items join whatever it already holds.
    for (std::size_t i = 0; i < record.size(); ++i) {
        const nlohmann::json* entry = recordMember(record, i);
        const nlohmann::json* list = nullptr;
        if (entry && entry->is_object() && entry->contains("stock_item_list")) list = &(*entry)["stock_item_list"];
        if (!list || !list->is_object()) {
            logRecordProblem("stock items: entry " + std::to_string(i) + " malformed; skipped");
            ok = false;
            continue;
        }
        for (std::size_t j = 0; j < list->size(); ++j) {
            const nlohmann::json* stored = recordMember(*list, j);
            bool flag = false, tool = false;
            int type = 0;
            // All three fields must read; a missing or mistyped one drops only that item, not its
            // entry.
            if (!stored || !readRecordBool(*stored, "flag", flag) || !readRecordBool(*stored, "is_tool", tool) ||
                !readRecordInt(*stored, "type", type)) {
                logRecordProblem("stock items: item " + std::to_string(j) + " of entry " + std::to_string(i) +
                                 " malformed; skipped");
                ok = false;
                continue;
            }
            GOItem item(handler);
            item.setActive(flag);
            item.setTool(tool);
            item.setIndex(type);
            add(std::move(item));
        }
    }
    return ok;
}

}  // namespace obj
