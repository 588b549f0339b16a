#pragma once
// "strength_up": half the shot and melee power per level as a bonus, with an aura.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace obj {

class GOCAStrengthUp : public GOCAbnormalState {
public:
    GOCAStrengthUp(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAStrengthUp() override = default;
    void reset() override;
    void drawOnOwner() override;
    void updateOnPlayer() override;
    int getAuraFrame() const { return auraFrame_; }

private:
    void removeBonus();

    int auraFrame_ = 0;
};

}  // namespace obj
