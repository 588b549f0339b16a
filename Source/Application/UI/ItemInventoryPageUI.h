#pragma once
// The details of the carried item under the item page's cursor: picture,
// stock and description.
#include "Application/UI/InGameMenuUI.h"

namespace obj {
struct GOCPlayerSavedItemEntry;
}
namespace act {
class ItemDataAction;
}

namespace ui {

class ItemInventoryPageUI : public InGameMenuUI {
public:
    ItemInventoryPageUI(GameMasterHandler* handler, act::ItemDataAction* itemData)
        : InGameMenuUI(handler), itemData_(itemData) {}

    void draw() override;
    // The entry is copied for display: the list it comes from changes under the page.
    void setEntry(const obj::GOCPlayerSavedItemEntry* entry);
    bool hasEntry() const { return hasEntry_; }
    int getEntryType() const { return type_; }
    int getEntryCount() const { return count_; }

private:
    act::ItemDataAction* itemData_;
    bool hasEntry_ = false;
    int type_ = 0;
    int count_ = 0;
};

}  // namespace ui
