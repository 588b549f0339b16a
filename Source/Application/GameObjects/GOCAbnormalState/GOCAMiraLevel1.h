#pragma once
// "mira_level_1": while the weapon is charged, a ripple strike every 3 frames.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace act {
class PlayerWeaponAction;
class MinionAction;
class BossAction;
}  // namespace act

namespace obj {

class GOCAMiraLevel1 : public GOCAbnormalState {
public:
    GOCAMiraLevel1(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAMiraLevel1() override = default;
    void updateOnPlayer() override;
    // One ripple with its damage area round the player.
    void strike();

private:
    act::PlayerWeaponAction* weapon_ = nullptr;
    act::MinionAction* minions_ = nullptr;
    act::BossAction* bosses_ = nullptr;
};

}  // namespace obj
