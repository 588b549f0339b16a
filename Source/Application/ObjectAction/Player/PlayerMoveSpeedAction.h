#pragma once
// The current character's slow and normal speeds, and the speed to use this
// frame: scaled by the shizuku_speed state and by the bomb's speed factor.
#include "Application/ObjectAction/ObjectAction.h"

namespace component {
class GOCAbnormalStateComponent;
}
namespace obj {
class GOCAShizukuSpeed;
}

namespace act {

class PlayerAction;
class PlayerBomAction;

class PlayerMoveSpeedAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // Note the order: normal first (the dictionary keeps {slow, normal}).
    void setSpeeds(float normal, float slow) {
        normal_ = normal;
        slow_ = slow;
    }
    // Keeps the component's shizuku_speed state, or none.
    void bindShizukuSpeed(const component::GOCAbnormalStateComponent& states);

    float getNormalSpeed() const { return normal_ * factor(); }
    float getSlowSpeed() const { return slow_ * factor(); }
    // The slow variant while the player's slow flag is set.
    float getSpeed() const;
    float getBaseNormalSpeed() const { return normal_; }
    float getBaseSlowSpeed() const { return slow_; }

private:
    float factor() const;

    PlayerAction* player_ = nullptr;
    PlayerBomAction* bomb_ = nullptr;
    const obj::GOCAShizukuSpeed* shizukuSpeed_ = nullptr;
    float slow_ = 0.0f;
    float normal_ = 0.0f;
};

}  // namespace act
