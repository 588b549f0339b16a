#pragma once
// The melee charge bar under the player's focus point: green while charging,
// orange when full.
#include "Application/UI/UIObject.h"

namespace act {
class PlayerAction;
class PlayerWeaponAction;
}  // namespace act
namespace component {
class ObjectActionComponent;
}

namespace ui {

class PlayerWeaponUI : public UIObject {
public:
    PlayerWeaponUI(GameMasterHandler* handler, component::ObjectActionComponent* component);

    void draw() override;

    // The bar's width in pixels (the percent charged, truncated); -1 for no
    // bar (a weapon without a charge time).
    static int barWidth(int chargeCount, int chargeTime);

private:
    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerWeaponAction* playerWeaponAction_ = nullptr;
};

}  // namespace ui
