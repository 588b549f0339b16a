#pragma once
// Walks or runs the current character over the stage in 3D mode, one step a
// frame in one of eight directions, picks its motion (walk, run, stand, idle
// pose) and drives the fall into a 3D area.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class PlayerMoveSpeedAction;
class KeyControlPlayerAction;
class Player3DFall;

class Player3DMotionAction : public ObjectAction {
public:
    // Motion records of the player image set used here.
    static constexpr int kStandby = 2;
    static constexpr int kWalk = 3;
    static constexpr int kRun = 4;
    static constexpr int kApeal = 5;
    static constexpr int kDamage = 7;
    static constexpr int kDown = 8;
    // Still frames after which the idle pose begins.
    static constexpr int kIdleAfter = 3600;

    explicit Player3DMotionAction(GameMasterHandler* handler);
    ~Player3DMotionAction() override;

    void start() override;
    // 3D mode only: the fall, then the stand/idle pose when nothing moved the character.
    void update() override;

    void moveDirection0() { move(0); }
    void moveDirection1() { move(1); }
    void moveDirection2() { move(2); }
    void moveDirection3() { move(3); }
    void moveDirection4() { move(4); }
    void moveDirection5() { move(5); }
    void moveDirection6() { move(6); }
    void moveDirection7() { move(7); }
    // One step in the direction; nothing while move-locked.
    void move(int direction);
    // No direction key this frame.
    void stopMove() { moving_ = false; }

    // 3 walks at the slow speed, 4 runs at the normal one.
    void setMoveMotion(int motion) { moveMotion_ = motion; }
    int getMoveMotion() const { return moveMotion_; }
    // A pose from a script or a menu, kept until the next step.
    void setMotion(int motion, int direction);
    // Locking also halts the character's 3D mover at once.
    void setMoveLock(bool lock);
    bool isMoveLocked() const { return moveLock_; }
    // Standby, or after 3600 still frames the idle pose facing 6; counts one still frame.
    void updateStandMotion();

    bool isMoving() const { return moving_; }
    bool isScriptedMotion() const { return scriptedMotion_; }
    int getStillCounter() const { return stillCounter_; }
    const std::shared_ptr<Player3DFall>& getFall() const { return fall_; }

private:
    std::shared_ptr<Player3DFall> fall_;
    PlayerAction* player_ = nullptr;
    PlayerMoveSpeedAction* moveSpeed_ = nullptr;
    KeyControlPlayerAction* keyControl_ = nullptr;
    bool moveLock_ = false;
    bool moving_ = false;
    bool scriptedMotion_ = false;
    int stillCounter_ = 0;
    int moveMotion_ = kWalk;
};

}  // namespace act
