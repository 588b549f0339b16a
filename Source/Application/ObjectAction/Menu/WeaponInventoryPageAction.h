#pragma once
// Page 1 of the in-game menu: the weapons of the character in play, the
// equipped one marked "E", details of the one under the cursor; the shot key
// opens the equip/delete popup.
#include <memory>

#include "Application/ObjectAction/Menu/MenuPageAction.h"

namespace obj {
class GOMScrollSelector;
class GOCPlayerSavedWeaponList;
}  // namespace obj
namespace ui {
class WeaponInventoryPageUI;
}

namespace act {

class WeaponSelectAction;

class WeaponInventoryPageAction : public MenuPageAction {
public:
    explicit WeaponInventoryPageAction(GameMasterHandler* handler);
    ~WeaponInventoryPageAction() override;

    void start() override;
    void draw() override;
    void update() override;
    void select() override;

    int getSelectedIndex() const;
    int weaponCount() const;
    obj::GOCPlayerSavedWeaponList* getSavedWeapons() const { return savedWeapons_.get(); }
    const std::shared_ptr<obj::GOMScrollSelector>& getList() const { return list_; }
    const std::shared_ptr<ui::WeaponInventoryPageUI>& getWidget() const { return widget_; }
    // The equipped index when it names a weapon of the list, else -1.
    int equippedRow() const;

private:
    std::shared_ptr<ui::WeaponInventoryPageUI> widget_;
    std::shared_ptr<obj::GOMScrollSelector> list_;
    std::shared_ptr<obj::GOCPlayerSavedWeaponList> savedWeapons_;
    WeaponSelectAction* popup_ = nullptr;
};

}  // namespace act
