#pragma once
// The bomb gauge at (148, 932): the edge, the character's icon, the cooldown
// ring and, once the bomb is ready, the ready picture.
#include "Application/UI/UIObject.h"

namespace act {
class PlayerAction;
}

namespace ui {

class PlayerBomUI : public UIObject {
public:
    static constexpr int kX = 148;
    static constexpr int kY = 932;

    PlayerBomUI(GameMasterHandler* handler, act::PlayerAction* playerAction)
        : UIObject(handler), playerAction_(playerAction) {}

    void draw() override;

    // The cooldown left in percent, 0..100; 0 (ready) without a cooldown.
    static double gaugePercent(int bomCooldownTime, int bomTime);

private:
    act::PlayerAction* playerAction_;
};

}  // namespace ui
