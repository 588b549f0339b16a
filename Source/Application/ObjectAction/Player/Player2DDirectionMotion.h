#pragma once
// How the player's 2D sprite turns with the move angle, one table per 2D view:
// the front view flies with the front record, the right (turned) view with the
// right one. Hooks are named by the move angle in degrees, screen y down.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class Player2DDirectionMotion : public ObjectAction {
public:
    Player2DDirectionMotion(GameMasterHandler* handler, int motion, int direction)
        : ObjectAction(handler), motion_(motion), direction_(direction) {}

    virtual void turnIdle() {}
    virtual void turn0() {}
    virtual void turn315() {}
    virtual void turn270() {}
    virtual void turn225() {}
    virtual void turn180() {}
    virtual void turn135() {}
    virtual void turn90() {}
    virtual void turn45() {}
    virtual int getMotion() const { return motion_; }
    virtual int getDirection() const { return direction_; }

protected:
    void setDirection(int direction) { direction_ = direction; }

private:
    int motion_;
    int direction_;
};

// Front view: the front flying record (0); up and down face 2, right 0, left 4.
class Player2DFrontMotion : public Player2DDirectionMotion {
public:
    explicit Player2DFrontMotion(GameMasterHandler* handler) : Player2DDirectionMotion(handler, 0, 2) {}
    void turnIdle() override { setDirection(2); }
    void turn0() override { setDirection(0); }
    void turn315() override { setDirection(0); }
    void turn270() override { setDirection(2); }
    void turn225() override { setDirection(4); }
    void turn180() override { setDirection(4); }
    void turn135() override { setDirection(4); }
    void turn90() override { setDirection(2); }
    void turn45() override { setDirection(0); }
};

// Right view: the right flying record (1); up the screen faces 2, down 6, level 0.
class Player2DRightMotion : public Player2DDirectionMotion {
public:
    explicit Player2DRightMotion(GameMasterHandler* handler) : Player2DDirectionMotion(handler, 1, 0) {}
    void turnIdle() override { setDirection(0); }
    void turn0() override { setDirection(0); }
    void turn315() override { setDirection(2); }
    void turn270() override { setDirection(2); }
    void turn225() override { setDirection(2); }
    void turn180() override { setDirection(0); }
    void turn135() override { setDirection(6); }
    void turn90() override { setDirection(6); }
    void turn45() override { setDirection(6); }
};

}  // namespace act
