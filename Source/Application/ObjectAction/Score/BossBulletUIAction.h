#pragma once
// The boss fight display of 2D play: seconds left of the running attack as two
// digits by the timer label, and one marker per attack still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossBulletAction;

class BossBulletUIAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;

    // The time limit's whole seconds less the elapsed ones, within 0..99.
    static int secondsLeft(int timeLimitFrames, int elapsedSeconds);

private:
    BossBulletAction* bossBulletAction_ = nullptr;
};

}  // namespace act
