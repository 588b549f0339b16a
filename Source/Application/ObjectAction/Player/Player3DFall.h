#pragma once
// The drop into a 3D area: the character falls from 500 above its place at
// 9.8 a frame, lands, lies 120 frames and only then gets the keys back
// (unless they were already taken when the fall began).
#include "library/LibHelper/Vec3.h"

class GameMasterHandler;

namespace component {
class ObjectActionComponent;
}

namespace act {

class PlayerAction;
class KeyControlPlayerAction;

class Player3DFall {
public:
    static constexpr float kHeight = 500.0f;
    static constexpr float kStep = 9.8f;
    static constexpr int kGroundFrames = 120;

    Player3DFall(GameMasterHandler* handler, const component::ObjectActionComponent* actions);

    void start();
    // One frame of the fall; nothing while inactive.
    void update();

    bool isActive() const { return active_; }
    bool isLanded() const { return landed_; }
    int getCounter() const { return counter_; }
    const Vec3& getFallPosition() const { return fallPosition_; }

private:
    GameMasterHandler* handler_;
    PlayerAction* player_ = nullptr;
    KeyControlPlayerAction* keyControl_ = nullptr;
    Vec3 landingPosition_;
    Vec3 fallPosition_;
    bool active_ = false;
    bool landed_ = false;
    bool inputWasStopped_ = false;
    int counter_ = 0;
};

}  // namespace act
