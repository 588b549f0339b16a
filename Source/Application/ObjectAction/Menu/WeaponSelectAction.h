#pragma once
// The equip/delete popup of the weapon page. It takes control from the
// in-game menu while open and gives it back when it closes.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMChoicesSelector;
}

namespace act {

class InGameMenuAction;
class KeyControlMenuAction;
class WeaponInventoryPageAction;

class WeaponSelectAction : public ObjectAction {
public:
    explicit WeaponSelectAction(GameMasterHandler* handler);
    ~WeaponSelectAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // The popup for the weapon under the page's cursor: equip, and delete
    // except for the first weapon.
    void open();
    void equip(int index);
    // Removes the weapon; the equipped index keeps following its weapon.
    void erase(int index);
    const std::shared_ptr<obj::GOMChoicesSelector>& getPopup() const { return popup_; }

private:
    std::shared_ptr<obj::GOMChoicesSelector> popup_;
    WeaponInventoryPageAction* page_ = nullptr;
    InGameMenuAction* menu_ = nullptr;
    KeyControlMenuAction* keys_ = nullptr;
};

}  // namespace act
