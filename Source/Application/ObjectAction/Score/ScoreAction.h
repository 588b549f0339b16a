#pragma once
// The scene's score: off until an event script starts it, then every amount
// added or taken is multiplied by the exp-up level + 1. Drawn at the top centre.
#include <cstdint>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class ScoreAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component and adds the bonus companion right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;

    void scoreStart();
    void add(int n);
    void subtract(int n);
    // Clamped to the signed 32-bit range: the sum is kept in 64 bits.
    int getScore() const;
    bool isCounting() const { return counting_; }
    // The exp-up level + 1 of the current character (1 without a player).
    int getMultiplier() const;

private:
    PlayerAction* playerAction_ = nullptr;
    bool counting_ = false;
    int64_t score_ = 0;
};

}  // namespace act
