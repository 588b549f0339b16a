#pragma once
// Page 2 of the in-game menu: the carried items; the shot key uses the last
// piece of the entry under the cursor as if it were picked up.
#include <memory>

#include "Application/ObjectAction/Menu/MenuPageAction.h"

namespace obj {
class GOMScrollSelector;
class GOCPlayerSavedItemList;
}  // namespace obj
namespace ui {
class ItemInventoryPageUI;
class ItemUseCallUI;
}  // namespace ui

namespace act {

class ItemAcquisitionPattern;
class ItemDataAction;

class ItemInventoryPageAction : public MenuPageAction {
public:
    explicit ItemInventoryPageAction(GameMasterHandler* handler);
    ~ItemInventoryPageAction() override;

    void start() override;
    void draw() override;
    void update() override;
    void select() override;
    // New widget and list from the carried items; the list starts on its first row.
    void rebuild();

    int entryCount() const;
    const std::shared_ptr<obj::GOMScrollSelector>& getList() const { return list_; }
    const std::shared_ptr<ui::ItemInventoryPageUI>& getWidget() const { return widget_; }
    const std::shared_ptr<ui::ItemUseCallUI>& getUseWindow() const { return useWindow_; }
    const std::shared_ptr<ItemAcquisitionPattern>& getEffects() const { return effects_; }

private:
    std::shared_ptr<ui::ItemInventoryPageUI> widget_;
    std::shared_ptr<ui::ItemUseCallUI> useWindow_;
    std::shared_ptr<obj::GOMScrollSelector> list_;
    std::shared_ptr<ItemAcquisitionPattern> effects_;
    std::shared_ptr<obj::GOCPlayerSavedItemList> savedItems_;
    ItemDataAction* itemData_ = nullptr;
};

}  // namespace act
