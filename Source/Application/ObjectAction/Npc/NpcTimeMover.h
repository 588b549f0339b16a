#pragma once
// A scripted walk: N - 1 steps in one direction over N frames, then the NPC
// faces that direction in its standby motion.
#include "Common/Tween.h"

namespace act {

class NpcMover;

class NpcTimeMover {
public:
    explicit NpcTimeMover(NpcMover* mover) : mover_(mover) {}

    // Replaces a running walk.
    void start(int motion, int direction, int frames);
    void update();
    void reset() { tween_.reset(); }
    bool isRunning() const { return tween_.isRunning(); }
    int getDirection() const { return direction_; }

private:
    NpcMover* mover_;
    app::Tween tween_;
    int direction_ = 0;
};

}  // namespace act
