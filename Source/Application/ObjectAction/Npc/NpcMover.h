#pragma once
// Turns a direction into one 3.2-unit step of its NPC and picks the NPC's
// motion; holds the direction flags the random walkers steer with and the
// timed move of the scripts. One per NPC slot, bound for life.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCNpc;
}

namespace act {

class NpcMoverController;
class NpcTimeMover;

class NpcMover : public ObjectAction {
public:
    NpcMover(GameMasterHandler* handler, obj::GOCNpc* npc);
    ~NpcMover() override;

    void start() override;
    // Standby while not stepping, then the timed move's frame.
    void update() override;

    // One step along direction 0, 2, 4 or 6 (any direction index works):
    // the NPC turns and its own update moves it in this frame.
    void move(int direction);
    void moveRight() { move(0); }
    void moveUp() { move(2); }
    void moveLeft() { move(4); }
    void moveDown() { move(6); }
    void stopMove() { moving_ = false; }
    bool isMoving() const { return moving_; }

    // Selects the motion unless it is already the current one.
    void setMotion(int motion);
    void standby() { setMotion(0); }
    // The motion shown while stepping; kept unless the NPC's table has that
    // motion with at least one frame.
    void setMoveMotion(int motion);
    int getMoveMotion() const { return moveMotion_; }
    // Turns and selects the motion, also when it is current.
    void face(int motion, int direction);

    const std::shared_ptr<NpcMoverController>& getController() const { return controller_; }
    const std::shared_ptr<NpcTimeMover>& getTimeMover() const { return timeMover_; }
    obj::GOCNpc* getNpc() const { return npc_; }

private:
    std::shared_ptr<NpcMoverController> controller_;
    std::shared_ptr<NpcTimeMover> timeMover_;
    obj::GOCNpc* npc_;
    bool moving_ = false;
    int moveMotion_ = 0;
    float speed_ = 3.2f;
};

}  // namespace act
