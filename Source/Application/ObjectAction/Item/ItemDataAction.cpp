/*
 * Loads item names, lore, use messages and stock limits from the parsed item list at scene start
 * and answers them by kind. start fills items_ in list order, so an entry's index is its kind. An
 * entry that fails readItem is kept as the fallback record, and a list with no "items" array
 * leaves items_ empty. The getters return the record's field or, outside the list, the same field
 * of fallbackItem.
 */
#include "Application/ObjectAction/Item/ItemDataAction.h"

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GameObject/JsonRecord.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {

constexpr const char* kListPath = "/json_data/item_list.json";

// One entry of the list; false when a member is missing or of the wrong type.
bool readItem(const nlohmann::json& entry, ItemDataAction::Item* item) {
    // All four members must read. Only then are the strings converted with toAcp, so items_ holds
    // the converted text.
    if (!entry.is_object()) return false;
    if (!obj::readRecordString(entry, "use_message", item->useMessage) ||
        !obj::readRecordString(entry, "lore", item->lore) || !obj::readRecordString(entry, "name", item->name) ||
        !obj::readRecordInt(entry, "stick_limit", item->stickLimit))
        return false;
    item->useMessage = LibHelper::toAcp(item->useMessage);
    item->lore = LibHelper::toAcp(item->lore);
    item->name = LibHelper::toAcp(item->name);
    return true;
}

}  // namespace

ItemDataAction::Item ItemDataAction::fallbackItem() {
    return {"なぞのアイテム",
            "この世界は何度か繰り返している。\n"
            "しかし、時間がループしているわけでは無い。\n"
            "記録、記憶、細胞の隅々までもが\n"
            "とある地点に保存された情報に巻き戻される。\n"
            "これに気付けるものは僅かだ。\n"
            "君の誕生日は「いつ」で、今が何年かを\n"
            "ハッキリと認識できているだろうか？",
            "誰か・・・助けて！", 32};
}

void ItemDataAction::start() {
    // Emptied first so that a second start does not append to the earlier list. Without the
    // resource, items_ stays empty and every kind falls back.
    items_.clear();
    auto* data = getResourceList()->at<res::ItemData>(res::SLOT_ITEM_DATA);
    if (!data) return;
    const nlohmann::json& document = data->getParsed();
    const auto list = document.is_object() ? document.find("items") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Game, "%s has no \"items\" array; every item kind uses the fallbacks",
                      kListPath);
        return;
    }
    // An entry that does not read keeps its place, so the kinds after it stay right.
    for (std::size_t k = 0; k < list->size(); ++k) {
        Item item;
        if (!readItem((*list)[k], &item)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Game, "%s: item %zu does not read; it uses the fallbacks",
                          kListPath, k);
            item = fallbackItem();
        }
        items_.push_back(std::move(item));
    }
}

const ItemDataAction::Item* ItemDataAction::find(int kind) const {
    // A negative kind turns into a huge unsigned value and fails the bound check, so -1 gives
    // null.
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(kind));
    return index < items_.size() ? &items_[index] : nullptr;
}

std::string ItemDataAction::getItemName(int kind) const {
    const Item* item = find(kind);
    // A new fallback record is built on each miss, and only the requested field is returned.
    return item ? item->name : fallbackItem().name;
}

std::string ItemDataAction::getLore(int kind) const {
    const Item* item = find(kind);
    return item ? item->lore : fallbackItem().lore;
}

std::string ItemDataAction::getUseMessage(int kind) const {
    const Item* item = find(kind);
    return item ? item->useMessage : fallbackItem().useMessage;
}

int ItemDataAction::getStickLimit(int kind) const {
    const Item* item = find(kind);
    return item ? item->stickLimit : fallbackItem().stickLimit;
}

}  // namespace act
