#pragma once
// The one way the player loses health: a 60-frame hit phase, then 240
// frames of invincibility; extra hearts are spent before hit points.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class PlayerDamageAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

    // One hit of the given amount on the current character; ignored while
    // invincible or still reacting to a hit.
    void damage(int amount);
    bool isDamaged() const { return hitPhase_; }
    bool isInvincible() const { return invincible_; }
    void setInvincible(bool on) { invincible_ = on; }

private:
    PlayerAction* player_ = nullptr;
    bool invincible_ = false;
    bool hitPhase_ = false;
    bool afterHit_ = false;
    int hitPhaseLength_ = 60;
    int invincibleLength_ = 240;
    int invincibleCounter_ = 0;
    int hitPhaseCounter_ = 0;
};

}  // namespace act
