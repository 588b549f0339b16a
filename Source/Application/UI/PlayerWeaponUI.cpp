/*
 * Draws the melee charge bar 100 pixels below the player's aim point: a 101x6 black back box and,
 * over it, a bar as wide as the percent charged. The bar is orange once the charge count reaches
 * the weapon's charge time and green before that. The constructor finds both actions in the
 * component by exact type. draw does nothing if either is missing, the weapon has no status or the
 * charge time is not positive.
 */
#include "Application/UI/PlayerWeaponUI.h"

#include <algorithm>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

PlayerWeaponUI::PlayerWeaponUI(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : UIObject(handler) {
    if (!component) return;
    playerAction_ = static_cast<act::PlayerAction*>(component->findExact(typeid(act::PlayerAction)));
    playerWeaponAction_ = static_cast<act::PlayerWeaponAction*>(component->findExact(typeid(act::PlayerWeaponAction)));
}

int PlayerWeaponUI::barWidth(int chargeCount, int chargeTime) {
    if (chargeTime <= 0) return -1;
    // Counts past the charge time are capped, so the width reaches at most 100. Example: count 45
    // of 60 gives 45*100/60 = 75.
    const int c = std::min(chargeCount, chargeTime);
    return static_cast<int>(static_cast<double>(c) * 100.0 / chargeTime);
}

void PlayerWeaponUI::draw() {
    if (!playerAction_ || !playerWeaponAction_) return;
    const auto status = playerWeaponAction_->getWeapon()->getStatus();
    if (!status) return;
    const int chargeTime = status->getChargeTime();
    const int width = barWidth(playerWeaponAction_->getChargeCount(), chargeTime);
    if (width < 0) return;
    // Repeats the cap from barWidth, so the bar turns orange exactly when it is 100 pixels wide.
    const bool full = std::min(playerWeaponAction_->getChargeCount(), chargeTime) == chargeTime;
    const unsigned colour = full ? LibHelper::getColor(255, 100, 0) : LibHelper::getColor(0, 255, 0);
    const Vec3 a = playerAction_->getAimPoint();
    const int x = static_cast<int>(a.x), y = static_cast<int>(a.y) + 100;
    LibHelper::drawBoxCentred(x, y, 101, 6, LibHelper::getColor(0, 0, 0), 1);
    LibHelper::drawBoxCentred(x, y, width, 5, colour, 1);
}

}  // namespace ui
