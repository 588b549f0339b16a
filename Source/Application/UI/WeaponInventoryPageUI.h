#pragma once
// The details of the weapon under the weapon page's cursor: picture, special
// effects, damages, charge time and lore.
#include <string>

#include "Application/UI/InGameMenuUI.h"

namespace obj {
class GOWeaponStatus;
}

namespace ui {

class WeaponInventoryPageUI : public InGameMenuUI {
public:
    explicit WeaponInventoryPageUI(GameMasterHandler* handler) : InGameMenuUI(handler) {}

    void draw() override;
    void setWeapon(const obj::GOWeaponStatus* weapon) { weapon_ = weapon; }
    const obj::GOWeaponStatus* getWeapon() const { return weapon_; }

    // "特殊効果：" and one line per hit enchant; time only when above 0.
    static std::string hitEffectText(const obj::GOWeaponStatus& weapon);
    // The counter enchants, with their own separators.
    static std::string counterEffectText(const obj::GOWeaponStatus& weapon);

private:
    const obj::GOWeaponStatus* weapon_ = nullptr;
};

}  // namespace ui
