#pragma once
// Moves the current character on the screen plane in 2D mode: one of eight
// angles a frame at the move speed, the sprite turned by the view's table.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class PlayerMoveSpeedAction;
class Player2DDirectionMotion;
class Player2DFrontMotion;
class Player2DRightMotion;

class Player2DMotionAction : public ObjectAction {
public:
    explicit Player2DMotionAction(GameMasterHandler* handler);
    ~Player2DMotionAction() override;

    void start() override;
    // In 2D mode with no move asked for: the idle pose.
    void update() override;

    // One step along the angle (degrees on the screen, y down).
    void moveAngle0();
    void moveAngle315();
    void moveAngle270();
    void moveAngle225();
    void moveAngle180();
    void moveAngle135();
    void moveAngle90();
    void moveAngle45();
    // No direction key this frame.
    void stop() { moving_ = false; }

    bool isMoving() const { return moving_; }
    float getAngle() const { return angle_; }
    // The right table while the 2D direction is 1, else the front table.
    Player2DDirectionMotion& activeTable() const;

private:
    void step(float angle, void (Player2DDirectionMotion::*turn)());
    void applyMotion();

    std::shared_ptr<Player2DFrontMotion> front_;
    std::shared_ptr<Player2DRightMotion> right_;
    PlayerAction* player_ = nullptr;
    PlayerMoveSpeedAction* moveSpeed_ = nullptr;
    bool moving_ = false;
    float angle_ = 0.0f;
};

}  // namespace act
