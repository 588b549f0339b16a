#pragma once
// Least form for the menus: the scripted pose of the character in play.
// The player control work completes this class.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class Player3DMotionAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // Direction and motion (restarted) of the current character; marks the motion scripted.
    void setMotion(int motion, int direction);
    bool isScriptedMotion() const { return scriptedMotion_; }

private:
    PlayerAction* player_ = nullptr;
    bool scriptedMotion_ = false;
};

}  // namespace act
