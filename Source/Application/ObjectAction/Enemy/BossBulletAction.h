#pragma once
// Runs a boss fight attack by attack. So far only the attack state, the
// survive-the-timer flag and the bonus flag that the enemies and the
// collisions read; the fight flow itself is still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossBulletAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // 0 idle, 1 waiting, 2 running, 3 ended, 4 loading.
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    bool isTimeDurability() const { return timeDurability_; }
    void setTimeDurability(bool on) { timeDurability_ = on; }
    void loseBonus() { bonusValid_ = false; }
    bool isBonusValid() const { return bonusValid_; }

private:
    int state_ = 0;
    bool timeDurability_ = false;
    bool bonusValid_ = true;
};

}  // namespace act
