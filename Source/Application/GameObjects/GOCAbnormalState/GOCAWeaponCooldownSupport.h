#pragma once
// "weapon_charge": the melee charge fills faster while it runs.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAWeaponCooldownSupport : public GOCAbnormalState {
public:
    GOCAWeaponCooldownSupport(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAWeaponCooldownSupport() override = default;
    void reset() override;
    void updateOnPlayer() override;
};

}  // namespace obj
