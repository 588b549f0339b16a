#pragma once
// The scripted walk of an event: the current character walks one way for a
// number of frames, then stands facing that way.
#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class Player3DMotionAction;
class PlayerAction;

class Player3DTimeMoverAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // 3D mode only: one step a frame while the timer runs, the stand pose when it ends.
    void update() override;

    // Walks with the motion in the direction (0-7) for the frames: frames - 1 steps.
    void start(int motion, int direction, int frames);
    bool isWalking() const { return tween_.isRunning(); }

private:
    Player3DMotionAction* motion3D_ = nullptr;
    PlayerAction* player_ = nullptr;
    app::Tween tween_;
    int motion_ = 2;
    int direction_ = 0;
};

}  // namespace act
