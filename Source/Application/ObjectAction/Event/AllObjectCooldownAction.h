#pragma once
// A pause of every other action for a number of frames. Nothing starts it: its fields stay
// zero and its update never acts, but it keeps its place in the frame.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class AllObjectCooldownAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void update() override;
    bool isActive() const { return active_; }

private:
    bool active_ = false;
    int duration_ = 0;
    int count_ = 0;
};

}  // namespace act
